#pragma once

#include <array>

#include "engine/math/geometry.hpp"
#include "engine/math/random.hpp"
#include "platform/input/input.hpp"

namespace wf {

/// A toddler with the tablet: taps, drags and holds with up to five fingers, and now and then the back key.
/// Each call is what the hands do in one frame.
class Monkey {
 public:
  static constexpr int frames_to_let_go = 1;

  Monkey(Random& random, Input& input) : random_(random), input_(input) {}

  void fidget();
  /// Lifts every finger where it is.
  void let_go();
  /// Closes whatever is open with the back key, and presses nothing.
  void back_out();

 private:
  struct Touch {
    Vec2 at;  ///< from 0 to 1 across the picture
    Vec2 step;
    int frames_left = 0;
  };

  void land(int slot);
  void carry_on(int slot);
  void press_back();
  Vec2 anywhere();

  Random& random_;
  Input& input_;
  std::array<Touch, touch_slots> touches_{};
};

}  // namespace wf
