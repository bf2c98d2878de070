#pragma once

#include <string_view>

#include "engine/world/instance.hpp"

/// The boxes of what is really drawn, to the pixel. Measure when setting up, not in every frame.
/// A box runs from the first drawn pixel to the last, so its width is one less than their count; with nothing drawn it
/// is empty.
namespace wf {

/// The solid pixels of an instance as it draws itself now: about its position, or in the room when `absolute`.
Rect get_animation_bboxes(const Instance& instance, bool absolute = false);
/// The first frame of an animation, about its origin, counting pixels whose alpha is above `threshold` (of 255).
Rect get_anim_dim(const Sprite& sprite, std::string_view animation, int threshold = 0);
/// The same box as `get_animation_bboxes`, after moving the instance to the measuring point, where it stays.
Rect garage_animation_size(Instance& instance);
/// The width of what is drawn in an animation's second frame.
double skeleton_animation_get_width(const Sprite& sprite, std::string_view animation = "action",
                                    std::string_view skin = {});

/// Whether it plays a skeletal animation.
bool is_animation(const Instance& instance);
/// Whether its current frame, unscaled and unturned, has a visible pixel at that point of the room.
bool input_by_pixel(const Ref<Instance>& instance, Vec2 point);

}  // namespace wf
