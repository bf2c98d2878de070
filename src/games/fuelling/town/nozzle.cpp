#include "games/fuelling/town/nozzle.hpp"

#include "core/touch/dispatcher.hpp"
#include "games/fuelling/town/controller.hpp"

namespace wf::fuelling {
namespace {

constexpr double lifted_by = 100;  // in depth
constexpr double docking_distance = 120;
constexpr Vec2 docked_tip{-12, 7};  // from the middle of the cap
// Pixels a frame.
constexpr double docking_speed = 15;
constexpr double return_speed = 30;
constexpr double hanging_up_speed = 25;

constexpr double hose_width = 20;
constexpr Vec2 hose_inset{-15, 15};  // from the nozzle's top-right corner
constexpr Vec2 hose_lead{160, 0};
constexpr Vec2 hose_bow{100, -80};
constexpr Vec2 hose_anchor{1100, -320};

Vec2 top_right_of(const Sprite& picture) { return Vec2{picture.width(), -picture.height()} / 2; }

}  // namespace

obj_g3_gun::obj_g3_gun(obj_g3_control* game, Colour colour) : gun_colour(colour), game(game) {}

void obj_g3_gun::on_create() {
  hanging = {loadSprite("g3_fueling/spr_g3_gun_0.png", "spr_g3_gun_full"),
             loadSprite("g3_fueling/spr_g3_gun_0_color.png", "spr_g3_gun_0_color")};
  docked = {loadSprite("g3_fueling/spr_g3_gun_1.png", "spr_g3_gun_cut"),
            loadSprite("g3_fueling/spr_g3_gun_1_color.png", "spr_g3_gun_1_color")};
  set_sprite(hanging.body);
  init_depth = depth;
  create<obj_g3_hose>(pos, depth + 1, this, game.get());
}

bool obj_g3_gun::is_right() const { return game->right_nozzle == this; }

Vec2 obj_g3_gun::tip() const { return pos - top_right_of(sprite()); }

Vec2 obj_g3_gun::docked_place() const { return game->vehicle->tank + docked_tip + top_right_of(docked.body); }

void obj_g3_gun::point_at_tank(bool show) {
  if (game->vehicle) game->vehicle->pointer->show = show;
}

void obj_g3_gun::lift() {
  depth = init_depth - lifted_by;
  point_at_tank(is_right());
  snd("gc_drag_start");
}

void obj_g3_gun::on_press() {
  if (md || busy || !mt_left_pressed(world(), 0)) return;
  obj_drag::on_press();
  stop_following();
  for (obj_g3_gun& nozzle : world().all<obj_g3_gun>()) nozzle.mt_enable = &nozzle == this;
  lift();
  game->help_controller->nozzle_taken(*this);
}

void obj_g3_gun::on_step() {
  obj_drag::on_step();
  if (md) screen_limitations(BannerCorner::top_left);
}

void obj_g3_gun::on_release() {
  if (!md) return;
  obj_drag::on_release();
  point_at_tank(false);
  if (is_right() && distance(tip(), game->vehicle->tank) < docking_distance) {
    game->choose_nozzle();
    return move_to(docked_place(), docking_speed, [this] { dock(); });
  }
  if (!at_home()) snd("gc_drag_fail");
  go_home();
}

void obj_g3_gun::go_home() {
  if (at_home()) return settle();
  move_to(start_pos(), return_speed, [this] { settle(); });
}

void obj_g3_gun::settle() {
  depth = init_depth;
  const auto nozzles = world().all<obj_g3_gun>();
  if (busy || std::ranges::any_of(nozzles, &mtObj::md)) return;
  for (obj_g3_gun& nozzle : nozzles) nozzle.mt_enable = true;
  if (std::ranges::none_of(nozzles, &Instance::following)) game->help_controller->offer_nozzle();
}

void obj_g3_gun::dock() {
  set_sprite(docked.body);
  snd("gc_drag_success");
  game->nozzle_docked();
}

void obj_g3_gun::hang_up() {
  set_sprite(hanging.body);
  move_to(start_pos(), hanging_up_speed, [this] { settle(); });
}

void obj_g3_gun::on_draw(Canvas& canvas) {
  draw_self(canvas);
  canvas.draw((in_tank() ? docked : hanging).colour, pos, {.tint = gun_colour});
}

obj_g3_hose::obj_g3_hose(Ref<obj_g3_gun> gun, obj_g3_control* game)
    : ToolHose(gun, "spr_g3_hose", hose_width, Hose::Form::flowing), gun(std::move(gun)), game(game) {}

HoseCurve obj_g3_hose::curve() const {
  const Vec2 start = gun->pos + top_right_of(gun->sprite()) + hose_inset;
  const Vec2 lead = start + hose_lead;
  return {start, lead, Vec2{(lead.x + hose_anchor.x) / 2, lead.y} + hose_bow, hose_anchor};
}

void obj_g3_hose::on_step() { shift = gun->in_tank() && game->station->flowing() ? shift + Hose::flow_per_frame : 0; }

}  // namespace wf::fuelling
