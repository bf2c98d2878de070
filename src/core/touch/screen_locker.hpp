#pragma once

#include "core/touch/touchable.hpp"

namespace wf {

/// The lowest depth of any instance: that of the one in front of all.
double front_depth(World& world);

/// Darkens the screen and takes every press that nothing in front of it takes. Hidden, it only blocks.
/// It is made in front of everything, whatever depth it is given; its owner may then move it.
class obj_screen_locker final : public mtObj {
 public:
  explicit obj_screen_locker(Callback on_tap = {}) : on_tap(std::move(on_tap)) {}

  Callback on_tap;

 private:
  void on_create() override;
  void on_end_step() override { cover_view(); }
  void on_press() override { on_tap(); }
  void on_draw(Canvas& canvas) override;

  void cover_view();
};

}  // namespace wf
