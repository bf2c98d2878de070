/*
 * Leads the repair from setup to the drive away, with each stage started by the one before. The
 * lift comes first, and a timer then brings the helper, the vehicle and the grinder. Outside calls
 * bring the airbrush and start the drying time, after which the lift sinks, the vehicle leaves and
 * the game is finished.
 */
#include "games/workshop/repair/controller.hpp"

#include "core/helpers/log.hpp"
#include "games/workshop/repair/dev/spot_editor.hpp"
#include "games/workshop/repair/tools/airbrush.hpp"
#include "games/workshop/repair/tools/grinder.hpp"
#include "interface/bar/bar_state.hpp"

namespace wf::workshop {
namespace {

constexpr Vec2 lift_place{412, 548};
constexpr Vec2 vehicle_place{412, 288};
constexpr double vehicle_depth = -1;
constexpr int drying_frames = 60;

}  // namespace

void obj_g5_control::on_create() {
  lift = create<obj_g5_lift>(lift_place);
  until_set_up.start(1);
}

void obj_g5_control::set_up() {
  help_controller = create<obj_g5_help_controller>(pos, depth);
  // Made before the editor, which is handed it, and before the grinder, which is handed this
  // controller.
  tran = create<obj_g5_machine>(vehicle_place, vehicle_depth, get_transport(world()));
  if (world().desktop()) create<SpotEditor>({}, 0, tran);
  create<obj_g5_grinder>({}, 0, this);
}

void obj_g5_control::bring_airbrush() { create<obj_g5_brush>({}, 0, this); }

void obj_g5_control::let_paint_dry() { until_lowering.start(drying_frames); }

void obj_g5_control::lower_lift() {
  // Driving off waits for the lift's callback, and finish for the vehicle's; the bar is closed as
  // soon as the lowering begins.
  lift->lower(tran, {this, [this] { tran->drive_off({this, &obj_g5_control::finish}); }});
  close_and_block_bar(world());
}

void obj_g5_control::finish() {
  dlog(world(), "END_LEVEL");
  destroy();
  finish_town_game(world());
}

void obj_g5_control::on_room_end() { reset_bar_state(world(), &BarStates::repair_bar_state); }

}  // namespace wf::workshop
