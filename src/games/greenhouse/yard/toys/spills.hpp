#pragma once

#include "games/greenhouse/yard/carried.hpp"

namespace wf::greenhouse {

/// The mop.
class obj_cleaning final : public obj_interactive_drag {
 public:
  obj_cleaning() : obj_interactive_drag({.art = "gh_cleaning", .press_snd = "gh_objects_mop"}) {}

 private:
  void on_animation_end() override;
};

/// Something that spreads on the ground, and stays until the mop wipes it away.
class Spill : public Fixture {
 public:
  static constexpr int spreading = 0;
  static constexpr int spread = 1;

  bool on_action(obj_interactive_drag& item) override;

 protected:
  explicit Spill(std::string_view art) : Fixture(art, "gh_objects_splash") { poses = {"action", "idle_1"}; }

  void on_create() override;
  void on_animation_end() override;
};

}  // namespace wf::greenhouse
