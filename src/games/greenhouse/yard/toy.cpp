/*
 * Gives every toy its art, collision shape, touch handling, saved record and drawing. A press sets
 * md and remembers place and depth; the release compares places to tell a tap from a drag, and a
 * tap may play an on or off animation whose end settles and saves the new state. Carried items
 * build on the same press and release, while fixed toys can be dragged only in the placement mode.
 * The figure's polygons supply footprint and touch area, with fallbacks where they are absent.
 */
#include "games/greenhouse/yard/toy.hpp"

#include <fmt/core.h>

#include "core/art/outlines.hpp"
#include "engine/world/kind.hpp"
#include "games/greenhouse/dev/yard_aids.hpp"
#include "games/greenhouse/site/site_control.hpp"

namespace wf::greenhouse {
namespace {

constexpr double scrolling_edge = 100;  // of the view
constexpr double edge_scroll_speed = 30;
constexpr int jiggle_frames = 12;
constexpr double jiggle_turns = 1.5;

enum class Bounds { footprint, touch_area };

std::optional<Rect> bounds_of(const Figure& figure, Bounds which, const Placement& placement) {
  const auto polygons = figure.polygons(placement);
  const auto index = static_cast<std::size_t>(which);
  // The enum's order is the order of the polygons in the art: footprint first, touch area second.
  // Art with fewer polygons gives none.
  if (index >= polygons.size() || polygons[index].empty()) return std::nullopt;
  return Rect::holding(polygons[index]);
}

}  // namespace

Sprite yard_art(World& world, std::string_view art) {
  return loadSprite(world, art.ends_with(".png") ? fmt::format("interactive_objects/{}", art)
                                                 : fmt::format("interactive_objects/{0}/{0}.json", art));
}

Sprite standing_art(World& world, std::string_view art) {
  Sprite sprite = yard_art(world, art);
  // A plain picture of 100 by 60 gets the origin (50, 60), so that pos is the point it stands on.
  // Skeletons keep their own origin.
  if (!sprite.is_skeleton()) sprite.set_origin({sprite.width() / 2, sprite.height()});
  return sprite;
}

void obj_interactive::on_create() {
  listed = toy_kind(kind_name(*this));
  if (!art.empty()) set_sprite(standing_art(world(), art));
  last_pos = pos;
  last_depth = depth;
  pose_timer.start(1);
  renew_mask_soon();
}

void obj_interactive::restore(const Record& record) {
  // A place outside the room is pulled to its nearest edge. last_pos follows, so that flying home
  // does not lead back to the spot from before.
  pos = last_pos = Rect::at({}, site_size).nearest(record.pos);
  // An empty state compares as less than 0, so a record without one leaves the state alone, as
  // does a number with no pose.
  if (record.state >= 0 && record.state < std::ssize(poses)) state = *record.state;
}

Ref<obj_g4_control> obj_interactive::site() const { return world().find<obj_g4_control>(); }

// Its shape.

std::optional<Rect> obj_interactive::footprint(const Placement& placement) const {
  return bounds_of(figure, Bounds::footprint, placement);
}

void obj_interactive::calculate_collison_mask() {
  if (!sprite().is_skeleton()) {
    mask = Mask::of(sprite());
  } else if (const auto area = footprint({})) {
    mask = Mask::of(figure).within(*area);
  }
}

bool obj_interactive::catches(Vec2 point) const {
  if (const auto touch_area = bounds_of(figure, Bounds::touch_area, placement())) {
    return strictly_inside(*touch_area, point);
  }
  Rect area = footprint(placement()).value_or(box());
  // Without a touch area, a drop slightly below the toy still counts.
  area.bottom += drop_reach;
  return strictly_inside(area, point);
}

std::vector<obj_interactive*> obj_interactive::check_collision(Vec2 place) const {
  const Shape own = shape_at(place);
  std::vector<obj_interactive*> overlapped;
  for (obj_interactive& other : world().all<obj_interactive>()) {
    // The other toy is asked because meets() is virtual: the building zone answers with the
    // house's shapes.
    if (&other != this && other.meets(own)) overlapped.push_back(&other);
  }
  return overlapped;
}

bool obj_interactive::has_room_to_finish() {
  // Tries the outline of the animation's last frame and rewinds. The mask of that last frame stays
  // in place, so a caller that gives up must rebuild it.
  figure.frame = figure.frame_count() - 1;
  calculate_collison_mask();
  figure.frame = 0;
  return check_collision(pos).empty();
}

// Touch.

void obj_interactive::on_press() {
  if (md || gates_showing(world())) return;
  const auto touch_area = bounds_of(figure, Bounds::touch_area, placement());
  is_click = false;
  // Art without a touch area accepts any press that reaches the toy.
  md = !touch_area || strictly_inside(*touch_area, mt_mouse);
  if (!md) return;
  last_pos = pos;
  last_depth = depth;
  // Keeps the grabbed point under the finger, so the toy does not jump to it.
  md_offset = pos - mt_mouse;
  site()->on_toy_pressed();
}

void obj_interactive::on_release() {
  if (!end_press()) return;
  site()->on_toy_released();
  if (is_click) on_tap();
}

bool obj_interactive::end_press() {
  if (!std::exchange(md, false)) return false;
  hold_timer = 0;
  is_hold = false;
  // A toy that ends where it was pressed was tapped, however long the finger stayed down.
  is_click = nearly(distance(pos, last_pos), 0);
  if (world().state<YardAids>().debug_location) save_position();
  return true;
}

void obj_interactive::on_tap() {
  if (!tap_snd.empty()) snd(tap_snd);
  // The order matters: the room check needs the animation that toggle() has started. If there is
  // no room, the state is still the old one, as settle() has not run, so its pose and mask are put
  // back.
  if (!toggle() || !is(Trait::dynamic_position) || has_room_to_finish()) return;
  show_pose();
  calculate_collison_mask();
}

bool obj_interactive::toggle() {
  // Only the two idle poses respond, so a tap during the animation changes nothing.
  if (playing("idle_off")) return figure.play("action_on");
  return playing("idle_on") && figure.play("action_off");
}

void obj_interactive::on_animation_end() {
  if (playing("action_on")) {
    settle(on);
  } else if (playing("action_off")) {
    settle(off);
  }
}

void obj_interactive::process_dragging(bool keep_in_view) {
  // A copy, so that the last line can tell how far the camera has moved.
  const Rect camera = world().camera;
  const Rect own = box().moved(-pos);
  // The range for pos that keeps the whole box in view: a box from -50 to 50 in a view from 0 to
  // 1000 allows x from 50 to 950.
  const Rect allowed{camera.left - own.left, camera.top - own.top, camera.right - own.right,
                     camera.bottom - own.bottom};
  const auto go_to = [&](Vec2 place) { pos = keep_in_view ? allowed.nearest(place) : place; };

  go_to(mt_mouse + md_offset);
  if (pos.x < camera.left + scrolling_edge) site()->set_camera_x(camera.left - edge_scroll_speed);
  if (pos.x > camera.right - scrolling_edge) site()->set_camera_x(camera.left + edge_scroll_speed);
  // mt_mouse still belongs to the old camera, so the camera's actual shift is added: 30 at most,
  // and 0 at a border.
  go_to(mt_mouse + md_offset + Vec2{world().camera.left - camera.left, 0});
}

// Its record.

void obj_interactive::settle(int new_state) {
  state = new_state;
  change_record(*this, [this](Record& record) { record.state = state; });
  show_pose();
  renew_mask_soon();
}

void obj_interactive::save_position() const {
  change_record(*this, [this](Record& record) { record.pos = pos; });
}

void obj_interactive::save_depth() const {
  change_record(*this, [this](Record& record) { record.depth = depth; });
}

// Its looks.

void obj_interactive::jiggle(double share) {
  jiggle_share = share;
  jiggling.start(jiggle_frames);
}

Vec2 obj_interactive::jiggled_scale() const {
  const double left = static_cast<double>(jiggling.remaining()) / jiggle_frames;
  // The wave dies out with the frames left, and is 0 at both ends. Halfway, a share of 0.12 gives
  // -0.06: 0.94 as wide and 1.06 as tall.
  const double squash = jiggle_share * left * std::sin(2 * std::numbers::pi * jiggle_turns * left);
  return scale * Vec2{1 + squash, 1 - squash};
}

void obj_interactive::on_draw(Canvas& canvas) {
  constexpr double lifted_rim = 2;
  if (is_hold) {
    draw_sprite_outline(canvas, *this, lifted_rim);
  } else {
    Look jiggled = look();
    jiggled.scale = jiggled_scale();
    canvas.draw(figure, pos, jiggled);
  }
  draw_toy_overlay(canvas, *this);
}

// The developer's placement mode: a long press lifts a fixed toy, and the wheel then sets its depth.

void obj_interactive::on_step() {
  // Carried items override this without calling it, so the long press is for the other toys.
  if (md && world().state<YardAids>().debug_location) carry_for_placement();
}

void obj_interactive::carry_for_placement() {
  constexpr double seconds_to_lift = 2;
  hold_timer += world().frame_time();
  is_hold = hold_timer > seconds_to_lift;
  if (!is_hold) return;
  // Otherwise the finger would drag the camera along with the toy.
  site()->is_scroll = false;
  process_dragging(false);
}

void obj_interactive::on_key(Key key) {
  if (!is_hold || (key != Key::wheel_up && key != Key::wheel_down)) return;
  depth = std::clamp(depth + (key == Key::wheel_up ? 1 : -1), foremost_fixed_depth, rearmost_fixed_depth);
  save_depth();
}

void Fixture::on_press() {
  // Kept even if the base refuses the press; on_tap() measures the scroll from here.
  camera_x_at_press = world().camera.left;
  obj_interactive::on_press();
}

// A swipe that scrolls the yard is no knock, and nor is a tap on the air beside it.
void Fixture::on_tap() {
  constexpr double longest_slip = 20;
  constexpr double finger_radius = 16;
  constexpr double wobble = 14;  // pixels, whatever its size
  if (std::abs(world().camera.left - camera_x_at_press) > longest_slip) return;
  if (!shape().overlaps_circle(mt_mouse, finger_radius)) return;
  // A toy 140 pixels wide gets a share of 0.1. Having wobble among the sizes keeps the share at 1
  // or less and the divisor above 0.
  jiggle(wobble / std::max({box().width(), box().height(), wobble}));
  snd(knock_snd);
}

}  // namespace wf::greenhouse
