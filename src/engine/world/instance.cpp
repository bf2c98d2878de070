/*
 * Gives objects in a room their shapes, movement, timers and removal. In a frame, velocity or a
 * journey sets the position, from which boxes and shapes are worked out anew whenever asked for.
 */
#include "engine/world/instance.hpp"

#include "engine/world/world.hpp"

namespace wf {

Instance::Instance() = default;
Instance::~Instance() = default;

void Instance::destroy() {
  // The flag is set before the handler runs, so an `on_destroy` that calls `destroy` again returns
  // here.
  if (!alive() || std::exchange(leaving_, true)) return;
  world_->guarded(*this, &Instance::on_destroy);
  die();
}

Vec2 Instance::bone_pos(std::string_view bone) const {
  return figure.bone(bone, placement()).value_or(placement()).pos;
}

std::optional<Rect> Instance::hit_box() const { return mask ? shape().box() : figure.box(placement()); }

bool Instance::box_contains(Vec2 point) const {
  const auto own = hit_box();
  return own && own->contains(point);
}

bool Instance::box_overlaps(const Instance& other) const {
  const auto own = hit_box();
  const auto others = other.hit_box();
  return own && others && own->overlaps(*others);
}

Shape Instance::shape_at(Vec2 place) const {
  const Placement there{place, scale, angle};
  if (mask) return {*mask, there};
  if (!sprite().is_skeleton()) return {Mask::of(figure), there};
  // The box is taken unplaced, because `there` adds position, scale and angle; a placed one would
  // get them twice.
  const auto pose_box = figure.box();
  return {pose_box ? Mask::box(*pose_box) : Mask(), there};
}

void Instance::follow(Path path, double speed, std::function<void()> on_end) {
  journey_ = std::make_unique<Journey>(std::move(path), speed);
  on_journey_end_ = std::move(on_end);
  pos = journey_->position();
}

void Instance::move_to(Vec2 target, double speed, std::function<void()> on_end) {
  follow(Path::line(pos, target), speed, std::move(on_end));
}

int Instance::seconds(double time) const { return world_->seconds(time); }

void Instance::tick_timers() {
  for (Timer* timer : timers_) {
    // Asked before each timer, since an earlier one may have destroyed the instance.
    if (alive()) timer->tick();
  }
}

void Instance::move() {
  pos += velocity;
  if (!journey_) return;
  const bool arrived = journey_->advance();
  // This overwrites what velocity added above, so velocity has no effect during a journey.
  pos = journey_->position();
  if (!arrived) return;
  // Journey and handler are both cleared before the call, so that `on_end` can start the next
  // journey without losing it.
  journey_.reset();
  if (const auto on_end = std::exchange(on_journey_end_, {})) on_end();
}

void Instance::animate() {
  if (figure.advance(world_->room().speed)) on_animation_end();
}

}  // namespace wf
