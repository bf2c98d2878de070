#include "games/fuelling/island/nozzle.hpp"

#include <algorithm>

#include "core/helpers/log.hpp"
#include "games/fuelling/island/controller.hpp"
#include "games/fuelling/island/hose.hpp"

namespace wf::fuelling {
namespace {

constexpr double held_depth = -5;
constexpr double dev_marker_depth = -10;

// Its ways, in pixels a frame: it rises over the opening, slides in, and flies home.
constexpr double rise_over = 70;
constexpr double insert_speed = 50;
constexpr double home_speed = 100;
constexpr double tilt_at_tank = 30;  // degrees
constexpr double grip_along = 150;
constexpr double cut_below_tank = 20;
constexpr double cut_border = 10;
constexpr Vec2 pointer_above_tank{0, -50};

constexpr DockingTool::Rules nozzle_rules{.docking_distance = BoatNozzle::takes_hold_within,
                                          .docking_speed = insert_speed,
                                          .return_speed = home_speed,
                                          .hanging_up_speed = home_speed * 0.2,
                                          .lifted_by = 0,
                                          .banner = BannerCorner::top_left,
                                          .sounds = {.taken = "island_game/sound/option/gc_drag_start",
                                                     .missed = "island_game/sound/option/gc_drag_fail",
                                                     .docked = "island_game/sound/option/gc_drag_success",
                                                     .streamed = true}};

}  // namespace

BoatNozzle::BoatNozzle(BoatFuelling* game, int ind, Colour my_col)
    : DockingTool(nozzle_rules), ind(ind), my_col(my_col), game(game) {}

void BoatNozzle::on_create() {
  set_sprite(loadSprite("island_game/dock/new_fuel/pistol.json", "spr_gas_pistol"));
  figure.play("idle_0");
  figure.set_slot_colour("color", shown_colour(my_col));
  mt_enable = game->dev_mode;
  mt_prec = true;  // the slanting nozzles' boxes overlap
  DockingTool::on_create();
  if (game->dev_mode) {
    // Every nozzle starts on the table's point; all but the marker glide home from it.
    pos = game->tank();
    if (!is_marker()) move_to(start_pos(), home_speed * 0.1);
  }
  create<NozzleHose>(pos, depth + 1, Ref<BoatNozzle>(this));
}

Vec2 BoatNozzle::grip() const { return pos + polar(grip_along, angle + hose_turn); }

Vec2 BoatNozzle::docked_place() const { return game->tank(); }

std::optional<Vec2> BoatNozzle::wanted_at() const {
  return my_col == game->true_col ? std::optional(game->tank()) : std::nullopt;
}

double BoatNozzle::nearness() const {
  const double whole = distance(start_pos(), game->tank());
  return whole > 0 ? 1 - std::clamp(distance(pos, game->tank()) / whole, 0.0, 1.0) : 1;
}

void BoatNozzle::on_taken() {
  depth = held_depth;
  game->nozzle_taken();
}

bool BoatNozzle::is_marker() const { return game->dev_mode && ind == 0; }

void BoatNozzle::on_step() {
  if (is_marker()) {
    angle = tilt_at_tank;
    depth = dev_marker_depth;
    return obj_drag::on_step();
  }
  DockingTool::on_step();
  if (md && !placed) {
    const Rect seen = view();
    pos.x = std::clamp(pos.x, seen.left, start_pos().x + 100);
    pos.y = std::clamp(pos.y, seen.top + 160, seen.bottom - 20);
  }
  if (!placed) angle = tilt_at_tank * nearness();
  if (takes_hold_now()) take_hold();
}

bool BoatNozzle::takes_hold_now() const {
  return !placed && !game->dev_mode && (md || guided()) && wanted_at() &&
         distance(pos, game->tank()) < takes_hold_within;
}

void BoatNozzle::on_release() {
  // Let go in the very frame in which it came near enough: it takes hold all the same.
  if (md && takes_hold_now()) return take_hold();
  DockingTool::on_release();
}

void BoatNozzle::take_hold() {
  placed = true;
  busy = true;
  md = false;
  stop_guiding();
  for (BoatNozzle& nozzle : world().all<BoatNozzle>()) nozzle.mt_enable = false;
  if (game->sun_anim) game->sun_anim->alpha = 0;
  const Vec2 tank = game->tank();
  follow(Path({{pos, 0.3}, {tank + Vec2{0, -rise_over}, 0.4}}), insert_speed, [this, tank] {
    start_shader = true;
    follow(Path({{pos, 0.4}, {tank, 0.25}}), insert_speed, [this] { dock(); });
  });
}

void BoatNozzle::on_docked() {
  in_tank = true;
  sd(world(), "pistol_placed bak");
  game->nozzle_in();
}

void BoatNozzle::on_missed() {
  DockingTool::on_missed();
  game->rearm_hint();
}

void BoatNozzle::on_all_home() {
  sd(world(), "pistol_placed station");
  for (BoatNozzle& nozzle : world().all<BoatNozzle>()) {
    nozzle.mt_enable = game->fuel_step == 0 && !nozzle.placed;
  }
}

void BoatNozzle::drop_from_hand() {
  if (!guided() || placed) return;
  stop_guiding();
  mt_enable = false;
  go_home();
}

void BoatNozzle::retire() {
  placed = false;
  in_tank = false;
  start_shader = false;
  busy = true;
  mt_enable = false;
  hang_up_home();
}

void BoatNozzle::on_draw(Canvas& canvas) {
  const Rect seen = view();
  if (is_marker()) {
    const auto window =
        canvas.shader("shd_rectCutOutSmooth",
                      {{"v_rect", Rect{seen.left - 50, seen.top - 50, seen.right + 50, pos.y - cut_below_tank}},
                       {"f_border", cut_border}});
    return draw_self(canvas);
  }
  if (!start_shader) return draw_self(canvas);
  const auto window = canvas.shader(
      "shd_rectCutOutSmooth",
      {{"v_rect", Rect{seen.left - 1050, seen.top - 1050, seen.right + 1050, game->tank().y - cut_below_tank}},
       {"f_border", cut_border}});
  draw_self(canvas);
}

void BoatNozzle::on_draw_end(Canvas& canvas) {
  if (!game->tutorial || placed || my_col != game->true_col || !(md || guided())) return;
  canvas.draw(Figure(loadSprite("trains_game/ui/misc/spr_hand_point.png", "hand_for_point")),
              game->tank() + pointer_above_tank, {});
}

}  // namespace wf::fuelling
