/*
 * Runs a repair tool from its entry to its exit. It flies home and waits; held or guided, it looks
 * for a spot within reach. Then start_lap takes over the movement, until end_lap sends it home,
 * leaves it in the hand or lets it leave for good. Here md says whether a finger holds it and
 * target whether a lap is running, while mt_enable is off on the flights in, home and out.
 */
#include "games/workshop/repair/tools/tool.hpp"

#include "games/workshop/repair/controller.hpp"

namespace wf::workshop {
namespace {

constexpr double tool_depth = -4;
constexpr double entry_x = 1200;
constexpr double exit_run = 200;
constexpr double entry_speed = 14;
constexpr double lap_speed = 14;
constexpr double home_speed = 20;
constexpr double exit_speed = 32;
constexpr int laps = 2;
constexpr Vec2 air_supply{940, -120};

}  // namespace

void RepairTool::on_create() {
  depth = tool_depth;
  set_sprite(loadSprite(build.skeleton));
  figure.play("action_1");
  spray = create<Spray>(pos, depth + 1, this);
  mt_enable = false;
  // On a wide screen it starts further out, so as not to appear in view.
  pos = {std::max(entry_x, view().right - box().left + pos.x), build.home.y};
  move_to(build.home, entry_speed, [this] {
    mt_enable = true;
    shop->help_controller->tool_arrived(*this);
  });
}

Sound RepairTool::silent_loop(std::string_view name) {
  loops.push_back(snd(name, {.loop = true}));
  loops.back().set_gain(0);
  return loops.back();
}

void RepairTool::on_destroy() {
  for (const Sound& loop : loops) loop.stop();
}

std::vector<Ref<obj_g5_damage>> RepairTool::spots_to_do() const {
  std::vector<Ref<obj_g5_damage>> spots;
  for (obj_g5_damage& spot : world().all<obj_g5_damage>()) {
    if (spot.state == build.works_on) spots.emplace_back(&spot);
  }
  return spots;
}

void RepairTool::act(Action action) {
  figure.play(action == Action::resting ? "action_1" : action == Action::held ? "action_2" : "action_3");
  on_action(action);
}

void RepairTool::on_press() {
  if (following() || md) return;
  md = true;
  stop_guiding();
  act(Action::held);
  shop->help_controller->tool_taken();
}

void RepairTool::on_release() {
  // In the middle of a lap the tool keeps running, and end_lap sends it home because md is then
  // false. The exchange also ignores a release whose press was refused.
  if (std::exchange(md, false) && !target) go_home();
}

void RepairTool::on_guide_begin() { act(Action::held); }

void RepairTool::on_guide_end() {
  if (!following()) go_home();  // the hand missed the spot
}

void RepairTool::on_step() {
  if (following() || !(md || guided())) return;
  if (md) pos = mt_mouse + grip;
  screen_limitations(BannerCorner::near_top);
  if (const Ref<obj_g5_damage> spot = touched_spot()) start_lap(*spot);
}

void RepairTool::on_end_step() {
  if (!target) return;
  // The first half of the way, about one lap, lets the picture show at half strength, the second
  // in full.
  target->reveal(Rect::around(tip(), build.patch), journey()->progress < 0.5 ? 0.5 : 1);
  on_work();
}

Ref<obj_g5_damage> RepairTool::touched_spot() const {
  auto spots = spots_to_do();
  std::erase_if(spots, [this](const auto& spot) { return !spot->shape().overlaps_circle(tip(), build.reach); });
  if (spots.empty()) return {};
  return std::ranges::min(spots, {}, [this](const auto& spot) { return distance(spot->pos, tip()); });
}

void RepairTool::start_lap(obj_g5_damage& spot) {
  obj_g5_help_controller& help = *shop->help_controller;
  // Only a lap begun by the child's own hand settles the tutorial; a guided one leaves it due.
  if (md && saves().setting.get(build.tutorial_due)) {
    help.tool_own_lap();
    saves().setting.store(build.tutorial_due, false);
  }
  help.let_go();

  std::vector<Vec2> round = spot.outline;
  if (random().chance(0.5)) std::ranges::reverse(round);
  const auto nearest = std::ranges::min_element(round, {}, [this](Vec2 point) { return distance(point, tip()); });
  // Starts the round at the point nearest the tip: with C nearest, A B C D becomes C D A B.
  std::rotate(round.begin(), nearest, round.end());
  std::vector<Vec2> way{pos};
  for (int lap = 0; lap < laps; ++lap) {
    // The path is for the tool's position, so the tip is taken off: an outline point at x 500 with
    // a tip of -58 gives 558.
    for (const Vec2 point : round) way.push_back(point - build.tip);
  }

  target = &spot;
  spot.begin_work();
  act(Action::working);
  follow(Path::smooth(way), lap_speed, [this] { end_lap(); });
}

void RepairTool::end_lap() {
  std::exchange(target, {})->end_work();
  // This spot dropped out of spots_to_do when begin_work changed its state, so an empty list means
  // that the last one is done.
  if (spots_to_do().empty()) return leave();
  if (!md) return go_home();
  act(Action::held);
}

void RepairTool::go_home() {
  act(Action::resting);
  mt_enable = false;
  stop_guiding();
  move_to(build.home, home_speed, [this] {
    mt_enable = true;
    shop->help_controller->tool_back();
  });
}

void RepairTool::leave() {
  act(Action::resting);
  mt_enable = md = false;
  stop_guiding();
  shop->help_controller->tool_leaving();
  // All the way out of the view, however wide that is.
  const Vec2 way[] = {pos, build.home, {std::max(build.home.x + exit_run, view().right - build.tip.x), build.home.y}};
  follow(Path::through(way), exit_speed, [this] {
    destroy();
    on_left();
  });
}

// A socket at 980, 375 with a lead of 50, 60 gives the points 980, 375, then 1030, 435, then 1125,
// 475 and at last the air supply.
HoseCurve RepairHose::hanging(Vec2 socket, Vec2 lead) {
  const Vec2 loop = socket + lead;
  return {socket, loop, {(loop.x + air_supply.x) / 2 + 140, loop.y + 40}, air_supply};
}

}  // namespace wf::workshop
