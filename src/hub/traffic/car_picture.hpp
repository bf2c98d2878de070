#pragma once

#include "core/vehicles/catalogue.hpp"
#include "engine/graphics/canvas.hpp"
#include "engine/graphics/mask.hpp"
#include "hub/map/road_point.hpp"

/// How a car looks on the map, wherever it is shown.
namespace wf::hub {

/// In front of the whole town.
inline constexpr double carried_depth = -10000;

/// The vehicle's toy model, still, with one frame for each degree of heading.
Figure car_model(World& world, VehicleType type);
void draw_car(Canvas& canvas, Figure& model, const Pose& pose, double alpha = 1);
/// What a finger can catch it by, about its position; a little more than its body.
Rect car_mask(double heading);
/// From its position to its cab, on the level of the road.
Vec2 to_cab(const Pose& pose);

}  // namespace wf::hub
