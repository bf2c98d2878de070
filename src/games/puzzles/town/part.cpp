#include "games/puzzles/town/part.hpp"

#include "core/art/outlines.hpp"
#include "games/puzzles/town/controller.hpp"

namespace wf::puzzles {
namespace {

constexpr double bar_depth = -10;
constexpr double hinted_depth = bar_depth - 100;
constexpr double held_depth = -300;

constexpr double rim_width = 3;

constexpr double pull_in_distance = 120;
constexpr double snap_distance = 150;
// Pixels a frame.
constexpr double pull_in_speed = 140;
constexpr double snap_speed = 200;
constexpr double return_speed = 200;
constexpr double return_speed_per_pixel = 0.7;
constexpr double closing_up_speed = 100;

}  // namespace

obj_puzle_part::obj_puzle_part(obj_puzle_controll* puzzle, int ind, Sprite picture, double tar_depth)
    : ind(ind), puzzle(puzzle), tar_depth(tar_depth) {
  set_sprite(std::move(picture));
}

void obj_puzle_part::on_create() {
  bar_place = pos;
  put_back();
  set_shown(box().bottom < view().bottom);
}

Ref<obj_puzle_el> obj_puzle_part::first_slot() const {
  for (obj_puzle_el& slot : world().all<obj_puzle_el>()) {
    if (slot.ind == ind) return &slot;
  }
  return {};
}

Ref<obj_puzle_el> obj_puzle_part::nearest_slot(std::optional<int> kind) const {
  Ref<obj_puzle_el> nearest;
  for (obj_puzle_el& slot : world().all<obj_puzle_el>()) {
    if (kind && slot.ind != kind) continue;
    if (!nearest || distance(pos, slot.pos) < distance(pos, nearest->pos)) nearest = &slot;
  }
  return nearest;
}

bool obj_puzle_part::can_be_taken() const {
  if (placed || (busy && !guided())) return false;
  return !following() && !any_part_held(world()) && !puzzle->help_controller->is_tutorial;
}

void obj_puzle_part::on_press() {
  if (!can_be_taken()) return;
  obj_drag::on_press();
  snd("gc_drag_start");
  busy = false;
  stop_guiding();
  mask.reset();
  depth = held_depth;
  puzzle->help_controller->drag_begins(*this);
}

void obj_puzle_part::on_step() {
  if (!md) return;
  obj_drag::on_step();
  const Ref<obj_puzle_el> slot = nearest_slot();
  if (slot && slot->ind == ind && distance(pos, slot->pos) < pull_in_distance) snap_into(slot, pull_in_speed);
}

void obj_puzle_part::on_end_step() {
  if (md) keep_in_view();
}

void obj_puzle_part::on_release() {
  if (!md) return;
  obj_drag::on_release();
  puzzle->help_controller->released();
  const Ref<obj_puzle_el> slot = nearest_slot(ind);
  if (slot && distance(pos, slot->pos) < snap_distance) return snap_into(slot, snap_speed);
  snd("gc_drag_fail");
  fly_to_bar(return_speed + return_speed_per_pixel * distance(pos, bar_place));
}

void obj_puzle_part::snap_into(const Ref<obj_puzle_el>& slot, double speed) {
  md = false;
  busy = true;
  snd("gc_drag_success");
  move_to(slot->pos, speed, [this, slot] { arrive(slot); });
  puzzle->help_controller->end_tutorial_for_good();
}

void obj_puzle_part::arrive(const Ref<obj_puzle_el>& slot) {
  busy = placed = true;
  stop_guiding();
  mask.reset();
  depth = tar_depth;
  slot.destroy();
  puzzle->part_placed(*this);
}

void obj_puzle_part::fly_to_bar(double speed) {
  move_to(bar_place, speed, [this] {
    put_back();
    puzzle->help_controller->part_returned();
  });
}

void obj_puzle_part::lift() {
  snd("gc_drag_start");
  depth = hinted_depth;
}

void obj_puzle_part::on_guide_begin() {
  lift();
  busy = true;
}

void obj_puzle_part::on_guide_end() {
  snd("gc_drag_success");
  arrive(first_slot());
}

void obj_puzle_part::put_back() {
  pos = bar_place;
  depth = bar_depth;
  busy = false;
  stop_guiding();
  mask = bar_touch_area(*this);
}

void obj_puzle_part::move_up(double by) {
  bar_place.y -= by;
  if (bar_place.y < view().bottom) set_shown(true);
  if (!md) fly_to_bar(closing_up_speed);
}

void obj_puzle_part::set_shown(bool shown) { visible = mt_enable = shown; }

Placement obj_puzle_part::drawn() const { return pulled_from_bar(sprite(), pos, bar_place); }

void obj_puzle_part::keep_in_view() {
  const Rect body = drawn().to_room(sprite().opaque_box()).moved(-pos);
  const Rect all = view();
  pos = Rect{all.left - body.left, all.top - body.top, all.right - body.right, all.bottom - body.bottom}.nearest(pos);

  const Vec2 banner_end = all.top_left() + Vec2{screen().banner_endX, screen().banner_endY};
  const Vec2 corner = pos + body.top_left();
  if (switches().ad && corner.x < banner_end.x && corner.y < banner_end.y) pos.y = banner_end.y - body.top;
}

void obj_puzle_part::on_draw(Canvas& canvas) {
  if (placed) return draw_self(canvas);
  const Placement place = drawn();
  draw_sprite_outline(canvas, figure, place.pos, {.scale = place.scale}, rim_width);
}

bool any_part_held(World& world) { return std::ranges::any_of(world.all<obj_puzle_part>(), &mtObj::md); }

Ref<obj_puzle_part> top_part(World& world) {
  for (obj_puzle_part& part : world.all<obj_puzle_part>()) {
    if (!part.busy) return &part;
  }
  return {};
}

}  // namespace wf::puzzles
