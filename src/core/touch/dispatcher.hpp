#pragma once

#include <array>
#include <vector>

#include "core/touch/touchable.hpp"

namespace wf {

/// Turns the five fingers and the back key into events, at the start of every frame. The only source of touches.
class obj_mtPool final : public GameObject {
 private:
  struct Press {
    Ref<mtObj> target;
    int slot;
    double depth;
  };

  void on_create() override { persistent = true; }
  void on_begin_step() override;

  void read_places();
  void deliver_back_key();
  void deliver_global(mtObj& object);
  void follow_holder(mtObj& object, int slot);
  void deliver_press(std::vector<Press>& presses);

  std::array<Vec2, touch_slots> places;
};

/// Whether that finger went down in this frame.
inline bool mt_left_pressed(const World& world, int slot) { return world.platform().input.finger(slot).went_down; }
/// Whether that finger went up in this frame.
inline bool mt_left_released(const World& world, int slot) { return world.platform().input.finger(slot).went_up; }

}  // namespace wf
