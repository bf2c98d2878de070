#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/graphics/graphics.hpp"
#include "engine/math/random.hpp"
#include "engine/sound/mixer.hpp"
#include "engine/world/kind.hpp"
#include "engine/world/population.hpp"
#include "engine/world/room.hpp"
#include "engine/world/run_state.hpp"
#include "platform/platform.hpp"

namespace wf {

/// One run of the game: its rooms, everything in them, and the frame that moves them on.
class World {
 public:
  World(const Platform& platform, Rendering rendering);
  ~World();

  /// Enters the first room.
  void start(RoomId first);
  /// Runs one frame, and then the room change that it asked for.
  void run_frame();

  // Instances. A kind always includes the kinds derived from it.

  /// Makes an instance and runs its `on_create` at once. Further arguments go to its constructor.
  template <class T, class... Args>
  Ref<T> create(Vec2 pos = {}, double depth = 0, Args&&... args) {
    auto instance = std::make_unique<T>(std::forward<Args>(args)...);
    Ref<T> made = instance.get();
    admit(std::move(instance), pos, depth, declared_kind_name<T>());
    return made;
  }

  template <class T>
  Each<T> all() {
    return Each<T>(population_.of_kind<T>());
  }
  /// The first made; empty when there is none.
  template <class T>
  Ref<T> find() {
    const auto& members = population_.of_kind<T>();
    const auto first = std::ranges::find_if(members, &Instance::alive);
    return first == members.end() ? nullptr : static_cast<T*>(*first);
  }
  template <class T>
  bool exists() {
    return std::ranges::any_of(population_.of_kind<T>(), &Instance::alive);
  }
  template <class T>
  int count() {
    return static_cast<int>(std::ranges::count_if(population_.of_kind<T>(), &Instance::alive));
  }
  template <class T>
  void destroy_all() {
    for (T& instance : all<T>()) instance.destroy();
  }

  /// A feature's run-wide values. They are made at the first call, from the world if their constructor takes it.
  template <class T>
  T& state() {
    return state_.get<T>(*this);
  }

  // Rooms.

  void add_room(Room room);
  /// As if the build had not got that room; the current room, and one about to be entered, stay.
  void remove_room(RoomId id);
  std::optional<RoomId> room_named(std::string_view name) const;
  std::vector<RoomId> room_ids() const;
  const Room& room() const { return *room_; }
  bool in_room(RoomId id) const { return room_->id == id; }
  /// Goes there when this frame is over. The last request wins; one made during an entry follows it at once.
  void change_room(RoomId id);
  bool changing_room() const { return next_room_ != nullptr; }

  /// A kept room is frozen with its instances when it is left, and resumed at the next entry.
  bool room_kept = false;
  /// Runs before each fresh room's own `enter`.
  std::function<void(World&)> before_entry;
  /// The part of the room that the frame shows. A kept room has its own back.
  Rect camera;

  // Time.

  std::int64_t frame() const { return frame_; }
  /// The system has taken the game off the screen and brought it back. On a phone, what the graphics card held,
  /// surfaces above all, may be lost by then: whatever is kept in one is drawn anew from what it was made of.
  void report_system_pause() { ++system_pauses_; }
  int system_pauses() const { return system_pauses_; }
  double frame_time() const { return 1.0 / room_->speed; }
  int seconds(double time) const { return round_to_int(time * room_->speed); }

  // Input.

  /// Where that finger is in the room. Slot 0 is also the mouse.
  Vec2 touch_pos(int slot) const;
  /// Whether a developer's key is down; never outside the desktop build.
  bool key_held(Key key) const { return desktop() && platform_.input.held(key); }
  bool desktop() const { return platform_.build == Build::desktop; }

  const Platform& platform() const { return platform_; }
  Graphics& graphics() { return graphics_; }
  Mixer& mixer() { return mixer_; }
  Random& random() { return random_; }

 private:
  friend class Instance;

  struct KeptRoom {
    Population::Owned residents;
    Rect camera;
  };

  void admit(std::unique_ptr<Instance> instance, Vec2 pos, double depth, std::string_view declared_kind_name);
  /// Runs one handler of one instance, and survives its use of an empty `Ref`.
  template <class Event, class... Args>
  void guarded(Instance& instance, Event event, Args&&... args) {
    try {
      std::invoke(event, instance, args...);
    } catch (const EmptyRef& fault) {
      note_fault(instance, fault);
    }
  }
  void note_fault(const Instance& instance, const std::exception& fault) const;
  template <class Event, class... Args>
  void tell_everyone(Event event, Args&&... args);

  void deliver_answers();
  void step();
  void draw();
  void change_rooms();
  void leave_room();
  void enter_room(const Room& room);

  // Instances go first at the end of a run, then the state, then what both have been using.
  Platform platform_;
  Graphics graphics_;
  Mixer mixer_;
  Random random_;
  RunState state_;
  std::map<RoomId, Room> rooms_;
  std::map<RoomId, KeptRoom> kept_rooms_;
  Population population_;

  Room nowhere_;
  const Room* room_ = &nowhere_;
  const Room* next_room_ = nullptr;
  std::vector<Instance*> draw_order_;
  std::int64_t frame_ = 0;
  int system_pauses_ = 0;
  std::uint64_t last_id_ = 0;
};

}  // namespace wf
