#include "games/city_games/boxes/arrow.hpp"

namespace wf::city_games {
namespace {

constexpr double arrow_scale = 0.9;
constexpr Colour grey = Colour::hex(0x808080);
constexpr double greyed_alpha = 0.5;  // it sinks into the road, and leaves the eye to the other

}  // namespace

void obj_arrow::on_create() {
  set_sprite(loadSprite("city_minigame/game_arrow_control/spr_btn_arrow.png", "spr_arrow_cntr"));
  scale = both(arrow_scale);
}

void obj_arrow::on_press() {
  if (pulsing()) return;
  pulse_with("tmg_g45_mini_lift_button");
  if (!greyed() && transport_id->drive()) md = true;
}

void obj_arrow::on_release() {
  if (std::exchange(md, false)) transport_id->halt();
}

void obj_arrow::on_draw(Canvas& canvas) {
  // The picture points left.
  Look shown{.scale = {-heading * scale.x, scale.y}, .alpha = alpha};
  if (greyed()) {
    shown.tint = grey;
    shown.alpha *= greyed_alpha;
  }
  canvas.draw(sprite(), pos, shown);
}

}  // namespace wf::city_games
