/*
 * Lets the child drag a mold out of the bar and judges it on release: the lion near target_point
 * is cast, anything else flies home. The controller keeps the hints and the stage, which the mold
 * reaches through game. Alpha rises here and is lowered by the controller once casting has begun.
 */
#include "games/city_games/statue/mold.hpp"

#include <fmt/core.h>

#include "games/city_games/statue/repair.hpp"

namespace wf::city_games {
namespace {

constexpr double dragged_depth = -300;
constexpr double fade_in_step = 0.1;
constexpr double fit_distance = 100;
constexpr double fit_speed = 20;

}  // namespace

void obj_statue_mold::on_create() {
  set_sprite(loadSprite(fmt::format("city_minigame/game_statue_repair/sprites/spr_mold_{}.png", number),
                        fmt::format("spr_mold_{}", number)));
  mask = bar_touch_area(*this);
  def_depth = depth;
  alpha = 0;
}

void obj_statue_mold::on_press() {
  // This is read first because stop_hints destroys the hand. A hint may have carried the right
  // mold out of the bar, so pressing another mold sends it home.
  const bool hinted = static_cast<bool>(game->hand);
  game->stop_hints();
  if (hinted && !target_mold()) game->right_mold->fly_home();
  if (!hinted || !target_mold()) snd("gc_drag_start");
  Piece::on_press();
  mask.reset();
  depth = dragged_depth;
}

void obj_statue_mold::on_step() {
  Piece::on_step();
  // offering() turns false when casting starts, so this does not work against the fade-out.
  if (game->offering()) alpha = approach(alpha, 1, fade_in_step);
}

void obj_statue_mold::on_release() {
  if (!std::exchange(md, false)) return;
  if (target_mold() && distance(pos, obj_statue_controller::target_point) < fit_distance) {
    move_to(obj_statue_controller::target_point, fit_speed);
    snd("gc_drag_success");
    return game->cast();
  }
  game->hint_after();
  miss();
}

void obj_statue_mold::on_draw(Canvas& canvas) {
  const Placement place = pulled_from_bar(sprite(), pos, start_pos());
  canvas.draw(sprite(), place.pos, {.scale = place.scale, .alpha = alpha});
}

void obj_statue_el::on_create() {
  set_sprite(loadSprite("city_minigame/game_statue_repair/sprites/spr_leon_siluet.png", "spr_lion_contour"));
  alpha = 0;
}

void obj_statue_el::on_step() {
  if (show_contour) alpha = approach(alpha, 1, fade_in_step);
}

}  // namespace wf::city_games
