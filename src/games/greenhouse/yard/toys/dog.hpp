#pragma once

#include "games/greenhouse/yard/carried.hpp"

namespace wf::greenhouse {

/// The bag of dog food.
class obj_bag_feed final : public obj_interactive_drag {
 public:
  obj_bag_feed() : obj_interactive_drag({.art = "bag_feed.png", .bounce = 0.1, .press_snd = "gh_objects_feed_pack"}) {}
};

/// The dog's bowl, which the bag fills.
class obj_feed final : public obj_interactive_drag {
 public:
  obj_feed() : obj_interactive_drag({.art = "gh_feed", .bounce = 0.3, .bounce_snd = "gh_objects_bowl"}) {}
  bool on_action(obj_interactive_drag& item) override;

 private:
  void on_animation_end() override;

  Ref<obj_bag_feed> bag_feed;
};

/// Pants while it is carried, and empties a full bowl.
class obj_dog final : public obj_interactive_drag {
 public:
  static constexpr int at_large = 0;
  static constexpr int in_booth = 1;

  obj_dog() : obj_interactive_drag({.art = "gh_dog", .bounce = 0.1, .press_snd = {}}) { poses = {"idle_2", "idle_0"}; }
  bool on_action(obj_interactive_drag& item) override;
  void process_falling() override;

 private:
  void on_press() override;
  void on_release() override;
  void on_animation_end() override;

  Ref<obj_feed> feed;
  Sound breath;
};

/// The dog's kennel. The dog is let go by its middle, in the doorway, with its paws below the kennel's front.
class obj_booth final : public obj_interactive {
 public:
  obj_booth() : obj_interactive("budka_preview.png") { drop_reach = 60; }
  bool on_action(obj_interactive_drag& item) override;
};

}  // namespace wf::greenhouse
