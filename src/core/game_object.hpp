#pragma once

#include <string_view>
#include <utility>

#include "core/art/loading.hpp"
#include "core/progress/switches.hpp"
#include "core/rooms/room_change.hpp"
#include "core/saves/saves.hpp"
#include "core/screen/screen.hpp"
#include "core/sound/player.hpp"
#include "core/sound/sounds.hpp"
#include "core/tweens/tween.hpp"
#include "engine/world/world.hpp"

namespace wf {

/// The base of every kind of object in the game: an instance with the core's everyday services at hand. Each is a
/// free function of the same name underneath, described in its own header. It has no handler that a kind must call.
class GameObject : public Instance {
 public:
  /// The back key goes to the front-most object that tracks it.
  bool track_back_key = false;

  // Other objects, and run-wide values.

  template <class T, class... Args>
  Ref<T> create(Vec2 at = {}, double at_depth = 0, Args&&... args) const {
    return world().create<T>(at, at_depth, std::forward<Args>(args)...);
  }
  Saves& saves() const { return world().state<Saves>(); }
  Switches& switches() const { return world().state<Switches>(); }
  Random& random() const { return world().random(); }

  // Art.

  Sprite loadSprite(std::string_view path, std::string_view name = {}, int frames = 0) const {
    return wf::loadSprite(world(), path, name, frames);
  }
  Sprite builtin(std::string_view name) const { return world().graphics().builtin(name); }

  // Sound: `snd("fx_pop")`, `sndPlay("sounds/pump", {.loop = true})`, `voicePlay("help/wash", {this, &Wash::begin})`.

  Sound snd(std::string_view name, const SoundEffect& how = {}) const { return wf::snd(world(), name, how); }
  Ref<obj_snd> sndPlay(std::string_view path, const Streaming& how = {}) const {
    return wf::sndPlay(world(), path, how);
  }
  Ref<obj_snd> sndPlay(std::string_view path, const Callback& on_end) const { return sndPlay(path, Streaming{on_end}); }
  Ref<obj_snd> voicePlay(std::string_view name, const Streaming& how = {}) const {
    return wf::voicePlay(world(), name, how);
  }
  Ref<obj_snd> voicePlay(std::string_view name, const Callback& on_end) const {
    return voicePlay(name, Streaming{on_end});
  }

  // The screen.

  Screen& screen() const { return world().state<Screen>(); }
  /// What the screen shows of a room that does not scroll.
  Rect view() const { return screen().view(); }
  /// How much more than that the camera shows, as it does in a town that is zoomed out.
  double camera_zoom() const { return world().camera.width() / screen().game_width; }
  void align_ui(Align type = Align::both_axes) { wf::align_ui(*this, type); }
  void screen_limitations(BannerCorner corner) { wf::screen_limitations(*this, corner); }

  // Tweens of its own fields, over `duration` seconds.

  Ref<obj_tweener> tween_x(double start, double end, double duration, Easing ease = easeLinear, Callback on_end = {});
  Ref<obj_tweener> tween_y(double start, double end, double duration, Easing ease = easeLinear, Callback on_end = {});
  Ref<obj_tweener> tween_alpha(double start, double end, double duration, Easing ease = easeLinear,
                               Callback on_end = {});
  Ref<obj_tweener> tween_angle(double start, double end, double duration, Easing ease = easeLinear,
                               Callback on_end = {});
  Ref<obj_tweener> tween_image_speed(double start, double end, double duration, Easing ease = easeLinear,
                                     Callback on_end = {});

  // Rooms.

  void room_goto_ext(RoomId room, Transition mode = Transition::fade, Release free = Release::yes) const {
    wf::room_goto_ext(world(), room, mode, free);
  }
  void room_goto_ext_i(RoomId room, Transition mode = Transition::fade, Release free = Release::yes) const {
    wf::room_goto_ext_i(world(), room, mode, free);
  }
  RoomFlow& room_flow() const { return world().state<RoomFlow>(); }
  /// For `on_room_start`: the room is not new, but is coming back from the pause.
  bool resuming_from_pause() const { return room_flow().room_pre == rm_pause; }
  /// For `on_room_end`: the room is not over, but is being kept for the pause.
  bool leaving_for_pause() const { return room_flow().room_next_ == rm_pause; }

 protected:
  virtual void on_back_key() {}
  /// The game of this room is over, and the gates are about to close on it.
  virtual void on_gates_closing() {}

 private:
  friend class obj_mtPool;
  friend class obj_win_end_gate;
};

/// Has no behaviour; it only shows a picture.
class obj_empty : public GameObject {
 public:
  explicit obj_empty(Sprite picture = {}) { set_sprite(std::move(picture)); }
};

}  // namespace wf
