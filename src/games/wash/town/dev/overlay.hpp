#pragma once

#include "games/wash/town/controller.hpp"

namespace wf::wash {

/// For developers: shades the corner that a banner would take, and Alt has the pistol's help start again.
class DevOverlay final : public GameObject {
 public:
  explicit DevOverlay(Ref<obj_wash_controll> wash) : wash(std::move(wash)) {}

 private:
  static constexpr Vec2 panel{320, 60};
  static constexpr double help_seconds = 5;

  void on_key(Key key) override {
    if (key == Key::alt) wash->until_pistol_help.start(seconds(help_seconds));
  }
  void on_draw(Canvas& canvas) override {
    canvas.fill(Rect::at({view().left, view().bottom - panel.y}, panel), {colours::black, 0.5});
  }

  Ref<obj_wash_controll> wash;
};

}  // namespace wf::wash
