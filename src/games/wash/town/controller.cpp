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

void obj_wash_controll::on_create() {
  help_controller = create<obj_wash_help_controller>(pos, depth);
  vehicle = create<obj_wash_ts>(vehicle_place, 0, get_transport(world()));
  create<obj_gwash_pistol>(pistol_place, 0, this);
  until_pistol_help.start(seconds(pistol_help_seconds));
  if (world().desktop()) create<DevOverlay>(pos, depth, this);
}

void obj_wash_controll::bring_brush() {
  create<obj_shetka>({}, 0, this);
  until_brush_help.start(seconds(rail_tool_help_seconds));
}

void obj_wash_controll::pistol_gone() {
  help_controller->wait = false;
  // The brush's help may have come due, and been held back, while the child was still foaming.
  if (!until_brush_help.running() && !help_controller->hand) help_controller->start_help(Tool::brush);
}

void obj_wash_controll::bring_water_gun() {
  help_controller->wait = false;
  create<obj_watergun>({}, 0, this);
  vehicle->llist_big.reset();
  vehicle->coat.start_rinse();
  until_water_gun_help.start(seconds(rail_tool_help_seconds));
}

void obj_wash_controll::sparkle() {
  until_finish.start(sparkle_frames);
  snd("gc_wash_sparkle");
  for (const GridPoint& point : vehicle->llist_big.points()) {
    if (random().chance(star_chance)) create<obj_star_wash>(point.pos);
  }
  vehicle->glitter(sparkle_frames);
}

void obj_wash_controll::finish() {
  vehicle->drive_off({this, [this] { finish_town_game(world()); }});
  close_and_block_bar(world());
}

}  // namespace wf::wash
