#pragma once

#include "games/greenhouse/yard/carried.hpp"

namespace wf::greenhouse {

/// Small things can be put on it.
class obj_table final : public obj_interactive {
 public:
  obj_table() : obj_interactive("table.png") {}
  bool on_action(obj_interactive_drag& item) override;
};

class obj_chair final : public obj_interactive {
 public:
  obj_chair() : obj_interactive("chair.png") {}
};

/// The tree house. A tap lights its garland, and small things can be put on its deck.
class obj_wood_house final : public obj_interactive {
 public:
  obj_wood_house() : obj_interactive("gh_light_garland", "gh_objects_light") {}
  bool on_action(obj_interactive_drag& item) override;
};

class obj_lantern final : public obj_interactive {
 public:
  obj_lantern() : obj_interactive("gh_light_lantern", "gh_objects_light") {}
};

/// Swings from one tap to the next.
class obj_swing final : public obj_interactive {
 public:
  obj_swing() : obj_interactive("gh_swing") {}

 private:
  void on_create() override;
  void on_tap() override;

  Sound creak;
};

}  // namespace wf::greenhouse
