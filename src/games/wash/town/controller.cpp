/*
 * Runs the wash as a relay of tools over one shared vehicle. The pistol asks for the brush while
 * it is still foaming, the departed brush for the water gun, and the departed gun for the sparkle,
 * after which a timer ends the game. The help timers run beside this and ask help_controller to
 * teach each tool.
 */
#include "games/wash/town/controller.hpp"

#include "games/wash/town/dev/overlay.hpp"
#include "games/wash/town/tools/pistol.hpp"
#include "games/wash/town/tools/rail_tools.hpp"
#include "games/wash/town/vehicle/star.hpp"
#include "interface/bar/bar_state.hpp"

namespace wf::wash {
namespace {

constexpr Vec2 vehicle_place = ref_centre + Vec2{0, 25};
constexpr Vec2 pistol_place{900, 220};
constexpr double pistol_help_seconds = 2;
constexpr double rail_tool_help_seconds = 5;
constexpr int sparkle_frames = 40;
constexpr double star_chance = 0.2;

}  // namespace

void CarWash::on_create() {
  help_controller = create<CarWashHints>(pos, depth);
  vehicle = create<CarWashVehicle>(vehicle_place, 0, get_transport(world()));
  create<FoamPistol>(pistol_place, 0, this);
  until_pistol_help.start(seconds(pistol_help_seconds));
  if (world().desktop()) create<DevOverlay>(pos, depth, this);
}

void CarWash::bring_brush() {
  // It arrives early, but cannot be taken until the leaving pistol has called spin_up_soon.
  create<RailBrush>({}, 0, this);
  until_brush_help.start(seconds(rail_tool_help_seconds));
}

void CarWash::pistol_gone() {
  help_controller->wait = false;
  // The brush's help may have come due, and been held back, while the child was still foaming.
  if (!until_brush_help.running() && !help_controller->hand) help_controller->start_help(Tool::brush);
}

void CarWash::bring_water_gun() {
  help_controller->wait = false;
  create<RailWaterGun>({}, 0, this);
  // The brush has filled this grid; left full, it would turn the gun to its way back in its first
  // frame of work.
  vehicle->coarse_grid.reset();
  vehicle->coat.start_rinse();
  until_water_gun_help.start(seconds(rail_tool_help_seconds));
}

void CarWash::sparkle() {
  until_finish.start(sparkle_frames);
  snd("gc_wash_sparkle");
  for (const GridPoint& point : vehicle->coarse_grid.points()) {
    if (random().chance(star_chance)) create<VehicleTwinkle>(point.pos);
  }
  vehicle->glitter(sparkle_frames);
}

void CarWash::finish() {
  vehicle->drive_off({this, [this] { finish_town_game(world()); }});
  close_and_block_bar(world());
}

}  // namespace wf::wash
