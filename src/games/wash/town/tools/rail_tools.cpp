/*
 * Drives the brush and the water gun along the rail by one shared routine. Each glides in from the
 * left, is started by run, and works to the right until the whole coarse grid is passed, then back
 * until it nears the start and leaves. RailTool does the moving and the counting; the two tools
 * turn its calls into moving edges on the vehicle's coat, and in on_left they hand over to
 * CarWash.
 */
#include "games/wash/town/tools/rail_tools.hpp"

#include "games/wash/town/controller.hpp"

namespace wf::wash {
namespace {

constexpr double entry_x = -200;
constexpr double entry_speed = 17;
constexpr double home_x = 130;
constexpr double home_speed = 15;
constexpr double near_start = 100;  // the way back ends this close to the rail's start
constexpr double exit_x = -300;

constexpr double brush_reach = 50;   // to the right of its axle
constexpr double understood = 0.15;  // of the vehicle brushed
constexpr int brush_bubbles = 20;

constexpr double splash_reach = 25;
constexpr std::string_view nozzles[] = {"head_1_nozzle", "head_2_nozzle", "head_3_nozzle", "head_4_nozzle"};

ParticleType flung_bubble(Sprite picture) {
  return {.sprite = std::move(picture),
          .life = {10, 20},
          .speed = {10, 15},
          .acceleration = -1,
          .speed_wobble = 1,
          .size = 0.05,
          .size_wobble = 0.2};
}

/// A big one that wanders off and bursts.
ParticleType floating_bubble(Sprite picture) {
  return {.sprite = std::move(picture),
          .life = {30, 60},
          .speed = {2, 6},
          .acceleration = -0.1,
          .direction = {0, 180},
          .gravity = {0, -0.06},
          .size = {0.15, 0.5},
          .size_wobble = 0.015,
          .alphas = {1, 1, 1, 1, 1, 0}};
}

ParticleType water_drop(Sprite picture) {
  return {.sprite = std::move(picture),
          .life = {9, 15},
          .speed = {8, 14},
          .acceleration = -0.6,
          .direction = {-38, 38},
          .gravity = {0, 0.7},
          .size = {0.25, 0.7},
          .alphas = {1, 1, 1, 0}};
}

}  // namespace

void RailTool::on_create() {
  depth = build.depth;
  set_sprite(loadSprite(build.skeleton, build.cache_name));
  figure.play("idle");
  spray = create<Spray>(pos, depth + 1, this);
  // On the widest screens it starts further out, so as not to appear in view.
  pos = {std::min(entry_x, view().left - box().width() / 2), ref_centre.y};
  move_to({rail_start, pos.y}, entry_speed, [this] { on_arrived(); });
}

void RailTool::run(std::initializer_list<std::string_view> sounds) {
  is_running = true;
  figure.play("action");
  for (const std::string_view sound : sounds) loops.push_back(snd(sound, {.loop = true}));
}

void RailTool::on_press() {
  if (!is_running || md) return;
  md = true;
  md_x = pos.x - mt_mouse.x;
  stop_guiding();
  wash->help_controller->tool_taken(kind);
}

void RailTool::on_release() {
  // leave clears md even under a finger that is still down, and that finger's release then does
  // nothing.
  if (!std::exchange(md, false)) return;
  CarWashHints& help = *wash->help_controller;
  help.wait = false;
  // go_home reports tool_back on arrival, which shows the tutorial again if it is still due.
  // Otherwise the tool stays where it was let go.
  if (help.is_tutorial) return go_home();
  help.tool_back(kind);
}

void RailTool::on_step() {
  // A glide in or home does no work, even over the vehicle.
  if (following() || !working()) return;
  if (md) pos.x = mt_mouse.x + md_x;
  pos.x = std::clamp(pos.x, rail_start, rail_end);
  // The way back ends once x is below 225, not at the rail's start.
  if (stage == Pass::back && pos.x < rail_start + near_start) return leave();
  work();
}

void RailTool::work() {
  const bool out = stage == Pass::out;
  if (out ? pos.x > reached : pos.x < reached) {
    // The lead is part of reached, so the brush sweeps in steps: at x 200 it works at 260, and on
    // the way out it sweeps next once its x has passed 260. The gun has no lead and sweeps on each
    // advance.
    reached = pos.x + (out ? build.lead : -build.lead);
    on_swept(reached);
  }

  CoverageGrid& points = wash->vehicle->coarse_grid;
  // Read before this frame's marks, so the pass turns one frame after the last point is marked.
  // With the brush at x 300 and its lag of 10, points left of 290 are marked.
  const double share = points.share();
  points.mark([this](Vec2 point) { return point.x < pos.x - build.lag; });
  on_progress(share);
  if (at_least(share, 1)) stage = Pass::back;
}

void RailTool::go_home() {
  move_to({home_x, pos.y}, home_speed, [this] { wash->help_controller->tool_back(kind); });
}

void RailTool::leave() {
  // Takes the edge over the last stretch on the left, which the way back does not reach.
  on_swept(0);
  busy = true;
  md = is_running = false;
  stop_guiding();
  figure.play("idle");
  for (const Sound& loop : loops) loop.stop();
  move_to({exit_x, pos.y}, build.leaving_speed, [this] { on_left(); });
}

RailBrush::RailBrush(Ref<CarWash> wash)
    : RailTool(
          Tool::brush, std::move(wash),
          {"game_wash/wash_brush.json", "spr_brush", /*depth=*/-99, /*lead=*/60, /*lag=*/10, /*leaving_speed=*/15}) {}

void RailBrush::on_swept(double edge) {
  Coat& coat = wash->vehicle->coat;
  coat.dirt_end_x = edge;
  // On the way back only dirt_end_x moves; the other two stay at the full width that on_progress
  // gave them.
  if (stage == Pass::out) coat.dirt_x = coat.soap_x = edge;

  const Vec2 top = pos + Vec2{-20, -200};
  const Vec2 bottom = pos + Vec2{40, 200};
  spray->particles.burst_along(flung_bubble(builtin("spr_g2_buble")), top, bottom, brush_bubbles);
  spray->particles.burst_along(floating_bubble(loadSprite("game_wash/soap_bubble.png")), top, bottom, 3);
}

void RailBrush::on_progress(double share) {
  CarWashVehicle& vehicle = *wash->vehicle;
  vehicle.suds.wipe_left_of(pos.x + brush_reach);
  // From here on a release no longer sends the brush home.
  if (at_least(share, understood) && saves().setting.get(keys::wash_tutorial_brush)) {
    wash->help_controller->is_tutorial = false;
    saves().setting.store(keys::wash_tutorial_brush, false);
  }
  // The last sweep can stop short of the right end, so the edges are put there once all points are
  // passed.
  if (at_least(share, 1)) {
    vehicle.suds = {};
    vehicle.coat.soap_x = vehicle.coat.dirt_x = ref_width;
  }
}

void RailBrush::on_left() {
  destroy();
  wash->bring_water_gun();
}

RailWaterGun::RailWaterGun(Ref<CarWash> wash)
    : RailTool(
          Tool::water_gun, std::move(wash),
          {"game_wash/wash_water.json", "spr_watergun", /*depth=*/-120, /*lead=*/0, /*lag=*/0, /*leaving_speed=*/20}) {}

void RailWaterGun::on_guide_end() {
  RailTool::on_guide_end();
  saves().setting.store(keys::wash_tutorial_watergun, false);
}

void RailWaterGun::on_press() {
  wash->until_pistol_help.stop();
  RailTool::on_press();
}

void RailWaterGun::on_end_step() {
  if (!running()) return;
  const ParticleType drop = water_drop(loadSprite("game_wash/water_drop.png"));
  // It sprays while it runs, held or not: eight drops a frame from the four nozzles, or sixteen
  // under a finger.
  for (const std::string_view nozzle : nozzles) spray->particles.burst(drop, bone_pos(nozzle), md ? 4 : 2);
}

void RailWaterGun::on_swept(double edge) {
  Coat& coat = wash->vehicle->coat;
  coat.soap_xa = edge;
  // On the way back soap_xa moves left alone, and soap_x keeps the full width.
  if (stage == Pass::out) coat.soap_x = edge;

  // Flecks of foam are washed down to the floor.
  const ParticleType fleck{.sprite = builtin("spr_g2_buble"),
                           .life = {8, 14},
                           .speed = {1, 4},
                           .gravity = {0, 1},
                           .size = {0.1, 0.28},
                           .alphas = {1, 1, 0}};
  for (const GridPoint& point : wash->vehicle->fine_grid.points()) {
    if (std::abs(point.pos.x - edge) < splash_reach && random().chance(0.4)) {
      spray->particles.burst(fleck, point.pos, 1);
    }
  }
}

void RailWaterGun::on_progress(double share) {
  if (at_least(share, 1)) wash->vehicle->coat.soap_x = ref_width;
}

// The gun is not destroyed here; it stays at exit_x, still busy, so the hints pass it over.
void RailWaterGun::on_left() { wash->sparkle(); }

}  // namespace wf::wash
