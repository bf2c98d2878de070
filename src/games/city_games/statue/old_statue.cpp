/*
 * Shakes the statue on its stand, lets it be dragged and hands it to the bin. Coming near the bin
 * during a drag is enough: the statue leaves the hand, shrinks on its way to the mouth and is
 * swallowed there. A release before that flies it home and starts the hint timer again.
 */
#include "games/city_games/statue/old_statue.hpp"

#include "games/city_games/shake.hpp"
#include "games/city_games/statue/repair.hpp"

namespace wf::city_games {
namespace {

constexpr double shaking_seconds = 1;
constexpr double resting_seconds = 2;
constexpr double shake_amplitude = 1.15;
constexpr double shake_frequency = 7;

// The statue starts about 236 pixels from the bin, so it must be carried some 86 pixels nearer.
constexpr double catch_distance = 150;
constexpr double throw_speed = 40;
constexpr double landing_share = 0.2;  // of that speed
constexpr double shrink_step = 0.08;

}  // namespace

void obj_statue_old::on_create() {
  set_sprite(loadSprite("city_minigame/game_statue_repair/sprites/spr_old_statuya.png", "spr_old_statue"));
  shake_turn.start(seconds(shaking_seconds));
}

void obj_statue_old::toggle_shaking() {
  shake_pause = !shake_pause;
  shake_turn.start(seconds(shake_pause ? resting_seconds : shaking_seconds));
}

void obj_statue_old::on_press() {
  if (following()) return;
  Piece::on_press();
  trash->open();
  game->stop_hints();
  snd("gc_drag_start");
}

void obj_statue_old::on_step() {
  Piece::on_step();
  if (md && distance(pos, trash->pos) < catch_distance) fly_into_trash();
  if (on_trash) scale = both(approach(scale.x, trash->mouth().scale.x, shrink_step));
  if (!md && !following() && !shake_pause) shake_obj(*this, shakePhaseX, shake_amplitude, shake_frequency);
}

void obj_statue_old::on_release() {
  // After a catch md is already false, so letting go neither closes the lid nor counts as a miss.
  if (!std::exchange(md, false)) return;
  trash->close_soon();
  game->hint_after();
  miss();
}

void obj_statue_old::fly_into_trash() {
  md = false;
  on_trash = true;
  trash->open();  // the lid may have been closing when the statue was picked up
  follow(Path({{pos}, {trash->mouth().pos, landing_share}}), throw_speed, [this] {
    trash->swallow(sprite());
    destroy();
  });
}

}  // namespace wf::city_games
