#pragma once

#include "games/wash/town/controller.hpp"
#include "interface/bar/bar.hpp"

namespace wf::wash {

/// For developers: shades the corner that a banner would take. Alt has the pistol's help start again, and Up picks the
/// first vehicle of the vehicle bar, if the room has one.
class DevOverlay final : public GameObject {
 public:
  explicit DevOverlay(Ref<CarWash> wash) : wash(std::move(wash)) {}

 private:
  static constexpr Vec2 panel{320, 60};
  static constexpr double help_seconds = 5;

  void on_key(Key key) override {
    if (key == Key::alt) wash->until_pistol_help.start(seconds(help_seconds));
    const auto offered = world().find<obj_bar_element>();
    if (key == Key::up && offered && offered->bar) offered->bar->bar_on_element_pressed(*offered);
  }
  void on_draw(Canvas& canvas) override {
    canvas.fill(Rect::at({view().left, view().bottom - panel.y}, panel), {colours::black, 0.5});
  }

  Ref<CarWash> wash;
};

}  // namespace wf::wash
