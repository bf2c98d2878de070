#pragma once

#include <vector>

#include "interface/bar/bar_parts.hpp"
#include "interface/bar/bar_state.hpp"

namespace wf {

struct BarLayout {
  double height = 200;  ///< the bar always slides by 200, so only this height closes it exactly
  int visible_elements_number = 2;
  double gap_ratio = 0.2;
  double offset_left = 0;
  double offset_right = 0;
  double swipe_distance = 50;
};

/// A strip along the bottom of the screen that offers other vehicles during a town game. A handle slides it in and out,
/// arrows and swipes scroll it, and a tap on a vehicle starts the game again with that one.
/// Its own y is how far below its open place it stands.
class obj_bar final : public GameObject {
 public:
  using Elements = std::vector<Ref<obj_bar_element>>;

  obj_bar(const BarLayout& layout, Elements elements, BarState& state)
      : layout(layout), elements(std::move(elements)), state(state) {}

  const BarLayout layout;
  bool block = false;  ///< the handle no longer works

  void bar_open();
  /// Refused while any tween runs.
  void bar_close();
  /// Brings in the next vehicle from the left, or from the right.
  void bar_scroll_left() { scroll(1); }
  void bar_scroll_right() { scroll(-1); }
  bool bar_is_busy() const;
  double bar_get_first_visible_point() const;
  double bar_get_last_visible_point() const;
  /// Where the strip lies when it is open.
  Rect open_area() const;

  /// A finger has tapped the strip there.
  void tap(Vec2 point);
  void bar_on_element_pressed(obj_bar_element& element);

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  void place_controls();
  void place_elements();
  void bar_state_change();
  void slide(double by);
  void scroll(int direction);
  void scroll_element(obj_bar_element& element, int direction);
  void end_scroll_step(obj_bar_element& element);
  bool in_window(double x) const;
  double gap() const;
  double element_width() const;
  double slot_step() const { return element_width() + gap(); }

  Elements elements;
  BarState& state;
  std::vector<Ref<GameObject>> sliding_parts;
  Ref<obj_bar_swipe> swipe_obj;
};

Ref<obj_bar> create_bar(World& world, obj_bar::Elements elements, BarState& state, const BarLayout& layout = {});

}  // namespace wf
