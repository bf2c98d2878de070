/*
 * Lays a dark sheet over the camera's view and fits it again at the end of each step, so that it
 * still covers a view that has moved.
 */
#include "core/touch/screen_locker.hpp"

namespace wf {
namespace {

constexpr double lead_over_front = 10;
constexpr double darkness = 0.6;

}  // namespace

double front_depth(World& world) {
  double front = 999999;
  for (const Instance& instance : world.all<Instance>()) front = std::min(front, instance.depth);
  return front;
}

void obj_screen_locker::on_create() {
  // If the lowest depth found is -50, the locker goes to -60.
  depth = front_depth(world()) - lead_over_front;
  cover_view();
}

void obj_screen_locker::cover_view() {
  pos = world().camera.top_left();
  mask = Mask::box(Rect::at({}, world().camera.size()));
}

void obj_screen_locker::on_draw(Canvas& canvas) { canvas.fill(world().camera, {colours::black, darkness}); }

}  // namespace wf
