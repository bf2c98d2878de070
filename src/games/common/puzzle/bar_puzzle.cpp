/*
 * Carries a part from its place in the bar to a slot, or back. A press gives it to the finger, and
 * letting go sends it into a slot in reach or home to `bar_place`. The two journeys end in
 * `arrive` and `put_back`, which set `busy`, depth and touch mask for the new state; the board
 * hears of the landing only after that.
 */
#include "games/common/puzzle/bar_puzzle.hpp"

#include "core/art/outlines.hpp"
#include "games/common/parts_bar.hpp"

namespace wf {
namespace {

constexpr double rim_width = 3;

}  // namespace

BarPart::BarPart(Ref<PuzzleBoard> board, const Rules& rules, int ind, Sprite picture, double placed_depth)
    : ind(ind), rules(rules), board(std::move(board)), placed_depth(placed_depth) {
  set_sprite(std::move(picture));
}

void BarPart::on_create() {
  bar_place = pos;
  put_back();
  // With `hidden_below_view`, a part whose box reaches the view's lower edge starts unseen and
  // untouchable, until `move_up` brings it in.
  set_shown(!rules.hidden_below_view || box().bottom < view().bottom);
}

Ref<PartSlot> BarPart::first_slot() const {
  for (PartSlot& slot : world().all<PartSlot>()) {
    if (slot.ind == ind && !slot.filled) return &slot;
  }
  return {};
}

Ref<PartSlot> BarPart::nearest_slot(std::optional<int> kind) const {
  Ref<PartSlot> nearest;
  for (PartSlot& slot : world().all<PartSlot>()) {
    if ((kind && slot.ind != kind) || slot.filled) continue;
    if (!nearest || distance(pos, slot.pos) < distance(pos, nearest->pos)) nearest = &slot;
  }
  return nearest;
}

Ref<PartSlot> BarPart::slot_in_reach() const {
  if (rules.drop == Drop::nearest) {
    const Ref<PartSlot> slot = nearest_slot(ind);
    return slot && distance(pos, slot->pos) < rules.snap_distance ? slot : Ref<PartSlot>();
  }
  // With free slots of its kind met in the order 10 and then 30 pixels away, and a `snap_distance`
  // of 40, `first` stops at the one 10 away, while `last` goes on and ends with the one 30 away.
  Ref<PartSlot> chosen;
  for (PartSlot& slot : world().all<PartSlot>()) {
    if (slot.ind != ind || slot.filled || distance(pos, slot.pos) >= rules.snap_distance) continue;
    chosen = &slot;
    if (rules.drop == Drop::first) break;
  }
  return chosen;
}

bool BarPart::can_be_taken() const {
  if (placed || (busy && !guided())) return false;
  return !following() && !any_part_held(world()) && board->parts_free();
}

void BarPart::cue(Cue cue) {
  switch (cue) {
    case Cue::taken: snd("gc_drag_start"); break;
    case Cue::fits: snd("gc_drag_success"); break;
    case Cue::missed: snd("gc_drag_fail"); break;
  }
}

void BarPart::on_press() {
  if (!board->part_touched(*this) || !can_be_taken()) return;
  obj_drag::on_press();
  cue(Cue::taken);
  // A part taken from a guiding hand is still busy from `on_guide_begin`; left so, it would be
  // passed over by `top_part`.
  busy = false;
  stop_guiding();
  touch_when_held();
  // A relative depth counts from the present one, which is `hinted_depth` and not `bar_depth` if a
  // hand has lifted the part.
  depth = rules.held_depth_relative ? depth + rules.held_depth : rules.held_depth;
  board->part_taken(*this);
}

void BarPart::on_step() {
  if (!md) return;
  obj_drag::on_step();
  if (!rules.pull_in_distance) return;
  // Slots of all kinds compete here, so a part held closer to a free slot of another kind is not
  // drawn in, even with its own slot within the distance.
  const Ref<PartSlot> slot = nearest_slot();
  if (slot && slot->ind == ind && distance(pos, slot->pos) < *rules.pull_in_distance) {
    snap_into(slot, rules.pull_in_speed);
  }
}

void BarPart::on_end_step() {
  if (md) keep_in_view();
}

void BarPart::on_release() {
  // `snap_into` has cleared `md` for a part drawn in while held, so lifting the finger afterwards
  // does not send it back to the bar.
  if (!md) return;
  obj_drag::on_release();
  board->part_released(*this);
  if (const Ref<PartSlot> slot = slot_in_reach()) return snap_into(slot, rules.snap_speed);
  cue(Cue::missed);
  // With a speed of 10 and 0.05 more per pixel, a part 200 pixels away flies at 20 pixels a frame,
  // and one 400 away at 30.
  fly_to_bar(rules.return_speed + rules.return_speed_per_pixel * distance(pos, bar_place));
}

void BarPart::snap_into(const Ref<PartSlot>& slot, double speed) {
  md = false;
  busy = true;
  cue(Cue::fits);
  const auto land = [this, slot] { arrive(slot); };
  if (rules.snap_end_pace == 1) {
    move_to(slot->pos, speed, land);
  } else {
    follow(Path({{pos}, {slot->pos, rules.snap_end_pace}}), speed, land);
  }
  board->part_fits(*this);
}

void BarPart::arrive(const Ref<PartSlot>& slot) {
  // `busy` stays set beside `placed`, because `top_part` tests it alone.
  busy = placed = true;
  stop_guiding();
  mask.reset();
  depth = placed_depth;
  // After a demonstration the slot is empty if no free one of this kind was left; the part counts
  // as placed all the same.
  if (slot) slot->fill();
  board->part_placed(*this);
}

void BarPart::fly_to_bar(double speed) {
  move_to(bar_place, speed, [this] {
    put_back();
    board->part_returned(*this);
  });
}

void BarPart::lift() {
  cue(Cue::taken);
  depth = rules.hinted_depth;
}

void BarPart::on_guide_begin() {
  lift();
  busy = true;
}

void BarPart::on_guide_end() {
  cue(Cue::fits);
  arrive(first_slot());
}

void BarPart::put_back() {
  pos = bar_place;
  depth = rules.bar_depth;
  busy = false;
  stop_guiding();
  touch_in_bar();
}

void BarPart::touch_in_bar() { mask = bar_touch_area(*this); }

void BarPart::move_up(double by) {
  // The new place holds at once, even for a held part, which then flies to it if it is dropped in
  // the wrong spot.
  bar_place.y -= by;
  // Tests the place it is heading for, not where it is now, so that it is already seen as it flies
  // up.
  if (bar_place.y + box().height() / 2 < view().bottom) set_shown(true);
  if (!md) fly_to_bar(rules.closing_up_speed);
}

void BarPart::set_shown(bool shown) { visible = mt_enable = shown; }

Placement BarPart::drawn() const { return pulled_from_bar(sprite(), pos, bar_place, cell()); }

double BarPart::bar_scale() const { return pulled_from_bar(sprite(), bar_place, bar_place, cell()).scale.x; }

void BarPart::keep_in_view() {
  // The picture's box relative to `pos`. Taken from the view's edges it gives the range open to
  // `pos`: a body from -40 to 60 in a view from 0 to 1000 allows 40 to 940.
  const Rect body = drawn().to_room(sprite().opaque_box()).moved(-pos);
  const Rect all = view();
  pos = Rect{all.left - body.left, all.top - body.top, all.right - body.right, all.bottom - body.bottom}.nearest(pos);

  const Vec2 banner_end = all.top_left() + Vec2{screen().banner_endX, screen().banner_endY};
  const Vec2 corner = pos + body.top_left();
  if (switches().ad && corner.x < banner_end.x && corner.y < banner_end.y) pos.y = banner_end.y - body.top;
}

void BarPart::on_draw(Canvas& canvas) {
  if (placed) return draw_self(canvas);
  const Placement place = drawn();
  draw_sprite_outline(canvas, figure, place.pos, {.scale = place.scale}, rim_width);
}

bool any_part_held(World& world) { return std::ranges::any_of(world.all<BarPart>(), &mtObj::md); }

Ref<BarPart> top_part(World& world) {
  for (BarPart& part : world.all<BarPart>()) {
    if (!part.busy) return &part;
  }
  return {};
}

}  // namespace wf
