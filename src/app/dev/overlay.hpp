#pragma once

#include <string>
#include <vector>

#include "core/game_object.hpp"

namespace wf {

/// Sounds that a developer wants to see listed on screen while they play.
struct WatchedSounds {
  struct Entry {
    std::string name;
    Sound sound;
  };

  bool debug_sfx = false;
  std::vector<Entry> sound_list;
};

/// The developer's keys that work in every room.
/// End: the pointer's coordinates. Alt: the "start_lang" dialog. F2: what is loaded.
/// Ctrl, Shift and the right button: the kinds under the pointer.
class obj_dev_functions final : public GameObject {
 private:
  void on_create() override;
  void on_key(Key key) override;
  void on_room_start() override;
  void on_room_end() override { world().state<WatchedSounds>().sound_list.clear(); }
  void on_draw_end(Canvas& canvas) override;

  void name_what_is_under_the_pointer();
  void draw_coordinates(Canvas& canvas) const;
  void draw_sound_names(Canvas& canvas) const;

  bool showCoords = false;
};

}  // namespace wf
