/*
 * Turns a car's pose into what the map shows and what a touch is tested against: the picture
 * frame, the touch box and the offset of the cab.
 */
#include "hub/traffic/car_picture.hpp"

#include "core/art/loading.hpp"

namespace wf::hub {

Figure car_model(World& world, VehicleType type) {
  Figure model(loadSprite(world, transport_resources(world, type).isometry_animation), "0-360pl");
  model.speed = 0;
  return model;
}

void draw_car(Canvas& canvas, Figure& model, const Pose& pose, double alpha) {
  model.frame = wrap(pose.heading, 360);
  canvas.draw(model, pose.pos, {.angle = pose.tilt, .alpha = alpha});
}

// The box goes from from_the_side at heading 0 to from_the_end at 90 and 270, and back by 180.
Rect car_mask(double heading) {
  constexpr Vec2 body_middle{0, -10};
  constexpr Vec2 from_the_side{76, 52};
  constexpr Vec2 from_the_end{52, 64};
  return Rect::around(body_middle, lerp(from_the_side, from_the_end, std::abs(std::sin(to_radians(heading)))));
}

Vec2 to_cab(const Pose& pose) {
  return polar(24, pose.heading + pose.tilt) + Vec2{0, 20 * std::min(0.0, std::sin(to_radians(pose.heading)))};
}

}  // namespace wf::hub
