#pragma once

#include "core/touch/touchable.hpp"

namespace wf {

/// Finds the place for a picture. T follows the pointer, the arrows nudge (with Y, by ten), C shows the next picture
/// and X prints the place.
class debug_14 final : public GameObject {
 private:
  void on_create() override;
  void on_step() override;
  void on_key(Key key) override;
  void show_next_picture();

  std::size_t picture = 0;
};

/// Changes colour at each press, to show that touches arrive.
class obj_test_icon final : public mtObj {
 private:
  void on_create() override;
  void on_press() override { ++presses; }
  void on_draw(Canvas& canvas) override;

  std::size_t presses = 0;
};

}  // namespace wf
