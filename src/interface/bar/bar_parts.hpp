#pragma once

#include "core/vehicles/catalogue.hpp"
#include "interface/buttons/button.hpp"

/// What the child touches of the vehicle bar. The bar places them all.
namespace wf {

class obj_bar;

/// One vehicle on offer.
class obj_bar_element final : public obj_btn {
 public:
  obj_bar_element(VehicleType type, Sprite picture) : obj_btn(std::move(picture)), type(type) {
    btn_auto_align = false;
  }

  const VehicleType type;
  bool is_busy = false;  ///< in the middle of a scroll
  Ref<obj_bar> bar;

 private:
  void on_action() override;
  void on_draw(Canvas& canvas) override;
};

/// The handle on the bar's top edge.
class obj_activation_bar_btn final : public obj_btn {
 public:
  obj_activation_bar_btn(double bar_width, Callback toggle) : obj_btn({}, std::move(toggle)), bar_width(bar_width) {
    btn_auto_align = false;
  }

 private:
  void on_create() override;
  void on_key(Key key) override;
  void on_draw(Canvas& canvas) override;

  double bar_width;
  Sprite bar_line;
};

/// An arrow at one end of the bar.
class obj_scroll_btn final : public obj_btn {
 public:
  obj_scroll_btn(Sprite picture, Callback scroll) : obj_btn(std::move(picture), std::move(scroll)) {
    btn_auto_align = false;
  }
};

/// Lies unseen over the vehicles, and tells a swipe from a tap.
class obj_bar_swipe final : public mtObj {
 public:
  explicit obj_bar_swipe(obj_bar* bar);

 private:
  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_release() override;

  bool beyond_a_tap() const;

  Ref<obj_bar> bar;
  std::optional<double> prev_tap_position_x;  // where the press in progress began
  bool swipe_check = false;                   // this press has scrolled already
};

}  // namespace wf
