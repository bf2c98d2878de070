/*
 * Runs two short-lived effects that show after a random wait and destroy themselves: a bubble
 * repeats its wobble until it bursts, and a twinkle grows, then shrinks and fades.
 */
#include "games/wash/island/bubbles_and_stars.hpp"

#include <algorithm>

#include "games/wash/island/controller.hpp"

namespace wf::island_wash {

void Bubble::on_create() {
  set_sprite(loadSprite("island_game/dock/washing.json", "spr_washing"));
  scale = both(0.7);
  pop_animation = random().chance(0.5) ? "action_2" : "action_4";
  figure.play(pop_animation + "_1");
  figure.speed = 0;
  alpha = 0;
  until_shown.start(random().whole(1, 31));
}

void Bubble::burst(double speed) {
  burst_ = true;
  // Without this stop, a bubble burst while still hidden would be put back to its wobble when the
  // timer ran out.
  until_shown.stop();
  alpha = 1;
  figure.speed = speed;
  figure.play(pop_animation + "_2");
}

void Bubble::on_animation_end() {
  if (figure.animation() == pop_animation + "_2") return destroy();
  if (one_in(random(), 4)) return burst(1);
  figure.play(pop_animation + "_1");
}

void Twinkle::on_create() {
  set_sprite(loadSprite("island_game/wash/spr_wash-star.png", "spr_star"));
  scale = both(0.5);
  alpha = 0;
  pos += Vec2{1.0 * random().whole(0, 10), 1.0 * random().whole(0, 10)};
  until_grow.start(random().whole(1, 31));
}

void Twinkle::on_step() {
  if (!waited) return;
  if (!shrinking) {
    alpha = std::min(1.0, alpha + 0.1);
    scale += both(0.05);
    // Ten steps of 0.05 take the scale from 0.5 to 1; the tolerance absorbs rounding in the
    // repeated sums, which could otherwise cost another step.
    if (scale.x >= 1 - 1e-9) shrinking = true;
    return;
  }
  alpha -= 0.1;
  if (scale.x > 0.5) scale -= both(0.05);
  if (alpha <= 1e-9) destroy();
}

}  // namespace wf::island_wash
