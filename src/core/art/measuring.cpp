/*
 * Builds a `Mask` of a figure and reads from it which pixels are really drawn. The box functions
 * all go through `drawn_box` and differ in figure, alpha threshold and placement, while
 * `input_by_pixel` tests a single point.
 */
#include "core/art/measuring.hpp"

namespace wf {
namespace {

constexpr int solid_alpha = 79;  // pixels count from 80 up
constexpr Vec2 measuring_point{512, 512};

Rect drawn_box(const Figure& figure, int threshold, const Placement& placement = {}) {
  const auto bounds = Mask::of(figure, threshold, placement).bounds();
  return bounds ? Rect::at(bounds->top_left(), bounds->size() - both(1)) : Rect{};
}

}  // namespace

Rect get_animation_bboxes(const Instance& instance, bool absolute) {
  // The placement leaves the position empty, so the box is about the origin until `moved` adds it.
  // `garage_animation_size` can therefore move the instance without changing the box it gets.
  const Rect box = drawn_box(instance.figure, solid_alpha, {{}, instance.scale, instance.angle});
  return absolute ? box.moved(instance.pos) : box;
}

Rect get_anim_dim(const Sprite& sprite, std::string_view animation, int threshold) {
  return drawn_box(Figure(sprite, animation), threshold);
}

Rect garage_animation_size(Instance& instance) {
  instance.pos = measuring_point;
  return get_animation_bboxes(instance);
}

double skeleton_animation_get_width(const Sprite& sprite, std::string_view animation, std::string_view skin) {
  Figure figure(sprite, animation, 1);
  figure.set_skin(skin);
  return drawn_box(figure, 0).width();
}

bool is_animation(const Instance& instance) { return !instance.figure.animation().empty(); }

bool input_by_pixel(const Ref<Instance>& instance, Vec2 point) {
  return instance && Mask::of(instance->figure).contains(point - instance->pos);
}

}  // namespace wf
