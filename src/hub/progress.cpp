/*
 * Answers questions about the child's progress from the saved data, and moves the first tutorial
 * on.
 */
#include "hub/progress.hpp"

#include "core/progress/town.hpp"
#include "interface/dialogs/dialog.hpp"
#include "services/parental/captcha.hpp"

namespace wf::hub {

bool area_open(World& world, int unlock_stage) {
  return !areas_locked(world) || user_data(world).get(keys::menu_unlock_stage) >= unlock_stage;
}

bool green_house_finished(World& world) { return !get_machine_by_progress(world); }

TutorStage tutor_stage(World& world) {
  const int stage = user_data(world).get(keys::menu_tutor_stage);
  // A saved number outside the steps becomes the nearest one: 7 reads as `done` (3), -1 as
  // `tap_service` (0).
  return static_cast<TutorStage>(std::clamp(stage, 0, static_cast<int>(TutorStage::done)));
}

void advance_tutorial(World& world, TutorStage from, TutorStage to) {
  // Once the tutorial has left `from`, a repeated call changes nothing, so it cannot set the child
  // back.
  if (tutor_stage(world) == from) user_data(world).store(keys::menu_tutor_stage, static_cast<int>(to));
}

bool car_drag_tutorial_due(World& world) {
  return user_data(world).get(keys::car_drag_tutor) == 0 && world.state<Saves>().run_count > 1 &&
         tutor_stage(world) == TutorStage::done;
}

bool dialog_open(World& world) { return world.exists<obj_dlg>() || world.exists<Captcha>(); }

}  // namespace wf::hub
