/*
 * Gives the town's nozzles their pictures, geometry and reactions on top of DockingTool, and hangs
 * a hose on each. The hooks pass events on to the game and the help controller, which decide what
 * follows. Whether a nozzle is in the tank is not stored: in_tank compares the sprite shown with
 * the docked picture. The swaps in on_docked and hang_up therefore also govern the tinted overlay
 * and the flow in the hose.
 */
#include "games/fuelling/town/nozzle.hpp"

#include "games/fuelling/town/controller.hpp"

namespace wf::fuelling {
namespace {

constexpr DockingTool::Rules nozzle_rules{.docking_distance = 120,
                                          .docking_speed = 15,
                                          .return_speed = 30,
                                          .hanging_up_speed = 25,
                                          .lifted_by = 100,
                                          .banner = BannerCorner::top_left};
constexpr Vec2 docked_tip{-12, 7};  // from the middle of the cap

constexpr double hose_width = 20;
constexpr Vec2 hose_inset{-15, 15};  // from the nozzle's top-right corner
constexpr Vec2 hose_lead{160, 0};
constexpr Vec2 hose_bow{100, -80};
constexpr Vec2 hose_anchor{1100, -320};

// Measured from the picture's middle, with y growing downwards: 80 by 60 gives (40, -30).
// Subtracting it, as tip does, leads to the bottom-left corner, where the spout is.
Vec2 top_right_of(const Sprite& picture) { return Vec2{picture.width(), -picture.height()} / 2; }

}  // namespace

obj_g3_gun::obj_g3_gun(obj_g3_control* game, Colour colour)
    : DockingTool(nozzle_rules), gun_colour(colour), game(game) {}

void obj_g3_gun::on_create() {
  hanging = {loadSprite("g3_fueling/spr_g3_gun_0.png", "spr_g3_gun_full"),
             loadSprite("g3_fueling/spr_g3_gun_0_color.png", "spr_g3_gun_0_color")};
  docked = {loadSprite("g3_fueling/spr_g3_gun_1.png", "spr_g3_gun_cut"),
            loadSprite("g3_fueling/spr_g3_gun_1_color.png", "spr_g3_gun_1_color")};
  set_sprite(hanging.body);
  DockingTool::on_create();
  create<obj_g3_hose>(pos, depth + 1, this, game.get());
}

bool obj_g3_gun::is_right() const { return game->right_nozzle == this; }

Vec2 obj_g3_gun::tip() const { return pos - top_right_of(sprite()); }

// Reverses tip for the docked picture, which is named outright because the hanging one may still
// be shown. With a tank at (300, 200) and a docked picture of 80 by 60 the result is (328, 177),
// which puts the tip at (288, 207), the tank plus docked_tip.
Vec2 obj_g3_gun::docked_place() const { return game->vehicle->tank + docked_tip + top_right_of(docked.body); }

std::optional<Vec2> obj_g3_gun::wanted_at() const {
  return is_right() ? std::optional(game->vehicle->tank) : std::nullopt;
}

void obj_g3_gun::point_at_tank(bool show) {
  // Every nozzle reports being let go, and nozzles hang even when there is no vehicle, hence the
  // check.
  if (game->vehicle) game->vehicle->pointer->show = show;
}

void obj_g3_gun::on_taken() { game->help_controller->nozzle_taken(*this); }

void obj_g3_gun::on_chosen() { game->choose_nozzle(); }

void obj_g3_gun::on_docked() {
  set_sprite(docked.body);
  game->nozzle_docked();
}

void obj_g3_gun::on_all_home() { game->help_controller->offer_nozzle(); }

void obj_g3_gun::hang_up() {
  // Changing the picture first makes in_tank false for the whole way home, so the hose stops
  // flowing at once.
  set_sprite(hanging.body);
  hang_up_home();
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
  // From a start at (600, 300) the lead is (760, 300) and the third point (930 + 100, 300 - 80),
  // which is (1030, 220). The anchor is fixed above the view, so only the first three points
  // follow the nozzle.
  return {start, lead, Vec2{(lead.x + hose_anchor.x) / 2, lead.y} + hose_bow, hose_anchor};
}

// The shift grows by one step a frame while fuel flows and falls back to 0 otherwise, so each flow
// starts from the same place.
void obj_g3_hose::on_step() { shift = gun->in_tank() && game->station->flowing() ? shift + Hose::flow_per_frame : 0; }

}  // namespace wf::fuelling
