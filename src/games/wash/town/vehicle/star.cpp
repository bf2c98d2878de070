/*
 * Runs one twinkle from a random delay through growth and fading to its own destruction, with a
 * single flag to turn it round.
 */
#include "games/wash/town/vehicle/star.hpp"

namespace wf::wash {
namespace {

constexpr double star_depth = -11;
constexpr double least_scale = 0.5;
constexpr double scale_step = 0.05;
constexpr double alpha_step = 0.1;
constexpr int scatter = 10;
constexpr int longest_delay = 30;

}  // namespace

void VehicleTwinkle::on_create() {
  set_sprite(loadSprite("game_wash/spr_wash-star.png", "spr_star"));
  scale = both(least_scale);
  alpha = 0;
  depth = star_depth;
  pos.x += random().whole(0, scatter);
  pos.y += random().whole(0, scatter);
  delay.start(random().whole(0, longest_delay));
}

void VehicleTwinkle::on_step() {
  if (delay.running()) return;
  alpha = approach(alpha, fading ? 0 : 1, alpha_step);
  scale = both(approach(scale.x, fading ? least_scale : 1, scale_step));
  // Scale climbs from 0.5 by 0.05 and alpha from 0 by 0.1, so both need about ten steps each way.
  // The equality tests here and below rely on approach stopping exactly on its target.
  if (scale.x == 1) fading = true;
  if (alpha == 0) destroy();
}

}  // namespace wf::wash
