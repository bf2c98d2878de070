/*
 * Runs one countdown for a waiting car and derives the sound, the hops and the drawn waves from
 * it, so that the three keep in step. Below 1 the horn sounds; a car that no longer waits goes
 * back to calm.
 */
#include "hub/traffic/horn.hpp"

#include "core/saves/saves.hpp"
#include "hub/traffic/car_picture.hpp"

namespace wf::hub {
namespace {

constexpr double patience_step = 0.05;
constexpr double earshot = 1 / 2.2;  // of the view's size, from its centre

}  // namespace

void Horn::step(World& world, Vec2 place, bool kept_waiting) {
  queue_cntr_ = kept_waiting ? queue_cntr_ - patience_step : calm;
  // From 5 it takes about 80 silent frames to reach 1 and 20 sounding ones to reach 0, then it
  // starts again at 4 or 5.
  if (at_most(queue_cntr_, 0)) queue_cntr_ = world.random().whole(4, 5);
  if (sounding() && world.state<Saves>().sound) toot(world, place);
}

void Horn::toot(World& world, Vec2 place) {
  const Vec2 off_centre = (place - world.camera.centre()) / (world.camera.size() * earshot);
  const double gain = 1 - clamp01(std::abs(off_centre.x * off_centre.y));
  if (!horn_sound_) horn_sound_ = world.mixer().play("snd_menu_klakson", {.gain = gain});
  horn_sound_.set_gain(gain);
}

double Horn::hop() const {
  // Zero at 1, 0.5 and 0, which makes two hops; the first is higher, about 9.4 at 0.75 against 3.1
  // at 0.25.
  const double phase = queue_cntr_ * 2 * std::numbers::pi;
  return sounding() ? 2 * std::abs(std::sin(phase) * phase) : 0;
}

void Horn::draw(World& world, Canvas& canvas, const Pose& pose) const {
  if (!sounding()) return;
  const double life_left = 2 * wrap(queue_cntr_, 0.5);
  const Vec2 lift{0, -10 * std::abs(std::cos(to_radians(pose.heading)))};
  canvas.draw(world.graphics().builtin("spr_beep"), pose.pos + (to_cab(pose) + lift) * 2,
              {.scale = both(1.5 * std::min(0.5, 1 - life_left)),
               .angle = pose.heading + pose.tilt,
               .alpha = std::min(0.5, life_left)});
}

}  // namespace wf::hub
