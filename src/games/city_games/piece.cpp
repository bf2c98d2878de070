/*
 * Keeps a held piece on screen and sends a missed one back to its start; a press cuts any flight
 * short.
 */
#include "games/city_games/piece.hpp"

namespace wf::city_games {
namespace {

constexpr double least_home_speed = 20;
constexpr double home_speed_per_pixel = 0.07;

}  // namespace

void Piece::fly_home() {
  // From 300 pixels away the speed is 20 + 0.07 * 300 = 41.
  move_to(start_pos(), least_home_speed + home_speed_per_pixel * distance(pos, start_pos()),
          [this] { on_back_home(); });
}

void Piece::on_press() {
  stop_following();
  obj_drag::on_press();
}

void Piece::on_step() {
  obj_drag::on_step();
  if (md) screen_limitations(banner);
}

void Piece::miss() {
  if (!at_home()) snd("gc_drag_fail");
  fly_home();
}

}  // namespace wf::city_games
