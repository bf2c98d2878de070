#include "hub/labels/pointer.hpp"

#include "core/touch/screen_locker.hpp"
#include "hub/map/camera.hpp"
#include "hub/map/map_space.hpp"

namespace wf::hub {
namespace {

constexpr double first_depth = -10101;
constexpr double pointer_scale = 0.6;
constexpr double bounce_step = 0.15;
constexpr Vec2 label_middle{0, -50};
constexpr double icon_from_tip = 85;

// In halves of the view.
constexpr Vec2 in_sight{1.08, 1.1};
constexpr double edge = 0.95;

// The top corners of the screen belong to the grown-ups' button and the coin counter, and to the flag.
constexpr double left_corner_width = 310;
constexpr double right_corner_width = 130;
constexpr double corner_height = 100;

Sprite held_by_its_tip(Sprite arrow) {
  arrow.set_origin({arrow.width(), arrow.height() / 2});
  return arrow;
}

}  // namespace

void add_pointer_to(Label& label) {
  World& world = label.world();
  world.create<obj_main_menu_event_pointer>({}, first_depth - world.count<obj_main_menu_event_pointer>(), &label);
}

void obj_main_menu_event_pointer::on_create() {
  set_sprite(held_by_its_tip(load_icon(world(), "pointer_next_screen_0")));
  overlay = held_by_its_tip(load_icon(world(), "pointer_next_screen_1"));
  visible = false;
  set_in_reach(false);
}

void obj_main_menu_event_pointer::on_end_step() {
  if (!parent) return destroy();
  const Rect& sight = world().camera;
  const Vec2 target = parent->pos + label_middle;
  visible =
      parent->visible && parent->spr_pointer && !Rect::around(sight.centre(), sight.size() * in_sight).contains(target);
  set_in_reach(visible);
  if (visible) stand_at_edge(target - sight.centre());
}

void obj_main_menu_event_pointer::stand_at_edge(Vec2 to_label) {
  const Rect& sight = world().camera;
  const Vec2 halves = to_label / (sight.size() / 2);
  pos = sight.centre() + to_label * (edge / std::max(std::abs(halves.x), std::abs(halves.y)));

  const double zoom = menu_zoom_size(world());
  if (pos.x < sight.left + left_corner_width * zoom || pos.x > sight.right - right_corner_width * zoom) {
    pos.y = std::max(pos.y, sight.top + corner_height * zoom);
  }
  angle = direction({}, to_label);
  scale = both(pointer_scale * zoom * squeeze());
}

void obj_main_menu_event_pointer::on_draw(Canvas& canvas) {
  if (!parent) return;
  canvas.draw(sprite(), pos, {.scale = scale, .angle = angle, .tint = parent->col});
  canvas.draw(overlay, pos, {.scale = scale, .angle = angle});
  canvas.draw(parent->spr_pointer, pos - polar(icon_from_tip * scale.x, angle), {.scale = scale});
}

bool obj_main_menu_event_pointer::takes_taps() const {
  return parent && visible && !world().exists<obj_screen_locker>();
}

void obj_main_menu_event_pointer::on_tap() {
  bounce("fx_button", bounce_step);
  camera(world()).glide_to(parent->pos - world().camera.size() / 2);
}

}  // namespace wf::hub
