/*
 * Lets the user scroll a column of birth years and accept the one in the middle. Touches become
 * pulls, flings or taps on `WheelMotion`, whose offset decides both the chosen row and where the
 * rows are drawn. `age_of` turns a row into an age, allowing for the row of dashes. OK hands the
 * age to the callback and closes the wheel; Cancel only closes it.
 */
#include "services/age_gate/year_wheel.hpp"

#include "interface/text/text_sprites.hpp"
#include "services/age_gate/age_texts.hpp"

namespace wf {
namespace {

constexpr int oldest = 120;
constexpr int placeholder_row = 14;

constexpr Vec2 touch_window{180, 200};
constexpr double longest_tap = 10;
constexpr Rect rows_window{-90, -105, 90, 105};
constexpr double rows_fade = 20;
constexpr int rows_to_either_side = 2;

constexpr Vec2 heading_place{0, -180};
constexpr int heading_size = 60;

constexpr Vec2 cancel_place{-85, 155};
constexpr Vec2 ok_place{85, 155};
constexpr Vec2 touch_margin{12, 24};  // about a label
constexpr int label_size = 30;
constexpr Vec2 label_edge{45, -2};  // where OK's label ends; Cancel's begins at the mirror image
constexpr double room_for_labels = 236;
constexpr Colour label_blue = Colour::packed(15971142);
/// So that the tap that opened the wheel cannot hit a button.
constexpr int frames_asleep = 5;

}  // namespace

void WheelButton::on_create() {
  const Sprite label = text.get();
  // The touch box is laid out from the label's origin, so `YearWheel` must set that origin before
  // it creates the button.
  mask = Mask::box(Rect::at(-label.origin() - touch_margin, label.size() + touch_margin * 2));
  mt_enable = false;
  waking.start(frames_asleep);
}

void WheelButton::on_draw(Canvas& canvas) { canvas.draw(text.get(), pos, {.tint = label_blue}); }

// `total_years` reads `first_choose` while `motion` is being built, so `first_choose` must stay
// declared before `motion`. Given an age, the wheel has no dashes and the row equals the age.
YearWheel::YearWheel(std::optional<int> start_age, Handler<int> on_accepted)
    : first_choose(!start_age),
      motion(total_years(), start_age.value_or(placeholder_row)),
      on_accepted(std::move(on_accepted)) {}

// The index of the last row, not the number of rows: 120 for the ages 0 to 120, or 121 when the
// dashes take a row as well.
int YearWheel::total_years() const { return first_choose ? oldest + 1 : oldest; }

// With the dashes, row 13 is age 13, row 14 is no age, row 15 is age 14 and row 121 is age 120.
std::optional<int> YearWheel::age_of(int row) const {
  if (!first_choose || row < placeholder_row) return row;
  return row == placeholder_row ? std::nullopt : std::optional(row - 1);
}

void YearWheel::on_create() {
  set_sprite(builtin("spr_age_grey_mask"));
  const AgeTexts& texts = age_texts(world());
  text_year = text_to_sprite(world(), texts.year, heading_size);
  OwnedSprite cancel;
  OwnedSprite ok;
  // Both labels shrink together, 30, 28, 26 and so on, until they fit. Their outer edges stand 130
  // to either side of the middle, so 236 of the 260 units leave a gap of 24, just the two side
  // margins of 12: the touch boxes meet but do not overlap.
  for (int size = label_size; !ok || cancel.get().width() + ok.get().width() > room_for_labels; size -= 2) {
    cancel = text_to_sprite(world(), texts.cancel, size);
    ok = text_to_sprite(world(), texts.ok, size);
  }
  cancel.get().set_origin({label_edge.x, cancel.get().origin().y - label_edge.y});
  ok.get().set_origin(Vec2{ok.get().width(), ok.get().origin().y} - label_edge);
  create<WheelButton>(pos + cancel_place, depth - 1, std::move(cancel), Callback{this, &YearWheel::destroy});
  create<WheelButton>(pos + ok_place, depth - 1, std::move(ok), Callback{this, &YearWheel::accept});
}

void YearWheel::on_destroy() { world().destroy_all<WheelButton>(); }

void YearWheel::on_press() {
  if (md) {
    // A second finger takes the wheel over from where it is.
    prev_y = mt_mouse.y;
  } else if (Rect::around(pos, touch_window).contains(mt_mouse)) {
    md = true;
    scroll = false;
    pressed_at = mt_mouse;
    prev_y = mt_mouse.y;
  }
}

void YearWheel::on_step() {
  if (md) {
    // Positive when the finger moves up: from 300 to 290 pulls by 10. A finger held still pulls by
    // 0, which stops the wheel under it.
    motion.pull(std::exchange(prev_y, mt_mouse.y) - mt_mouse.y);
    // Once set, this holds until the next press, so a drag that returns to its start is still no
    // tap.
    scroll = scroll || distance(pressed_at, mt_mouse) > longest_tap;
  }
  motion.roll();
}

void YearWheel::on_release() {
  // A release counts only if the press began on the wheel.
  if (!std::exchange(md, false)) return;
  scroll ? motion.fling() : motion.tap(mt_mouse.y - pos.y);
}

void YearWheel::accept() {
  // While the wheel is held or rolling, the middle row may still change, and the dashes have no
  // age to give.
  if (!at_rest() || !age()) return;
  on_accepted(*age());
  destroy();
}

void YearWheel::on_draw(Canvas& canvas) {
  draw_self(canvas);
  canvas.draw(builtin("spr_age_window"), pos);
  canvas.draw(text_year.get(), pos + heading_place);
  draw_rows(canvas);
  for (const double y : {-41.0, 40.0}) canvas.line(pos + Vec2{-70, y}, pos + Vec2{68, y}, {colours::black}, 4);
}

void YearWheel::draw_rows(Canvas& canvas) {
  const int chosen = motion.row();
  const int first = std::max(0, chosen - rows_to_either_side);
  const int last = std::min(total_years(), chosen + rows_to_either_side);
  const auto window =
      canvas.shader("shd_rectCutOutSmooth", {{"v_rect", rows_window.moved(pos)}, {"f_border", rows_fade}});
  for (int row = first; row <= last; ++row) {
    OwnedSprite& text = row_texts[row];
    // Each text is made when its row first comes near the middle, then kept. That works because a
    // row's age never changes during the wheel's life.
    if (!text) text = birth_year_sprite(world(), age_of(row));
    // At offset 1120 row 14 stands in the middle (14 * 80 - 1120 = 0) and row 15 stands 80 below
    // it.
    canvas.draw(text.get(), pos + Vec2{0, row * WheelMotion::space - motion.offset()},
                {.tint = row == chosen ? colours::black : colours::grey});
  }
}

}  // namespace wf
