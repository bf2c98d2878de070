#pragma once

#include "core/touch/touchable.hpp"

namespace wf {

/// The brown of labels and of dialog texts.
inline constexpr Colour label_colour = Colour::packed(2705528);

/// Answers a press with a short squeeze, and then acts. A kind that replaces one of its handlers calls it too.
class PulsingButton : public mtObj {
 public:
  explicit PulsingButton(Sprite picture = {}, Callback action = {});

  Callback action;
  Sprite spr;  ///< a label, drawn over the picture
  Colour col = label_colour;
  bool btn_auto_align = true;  ///< at room start it moves out towards the nearer edges of the screen
  Align btn_align_type = Align::both_axes;

  bool pulsing() const { return btn_pos != 0; }
  /// The share of its size that the squeeze leaves it, for a kind that sets its own scale in every frame.
  double squeeze() const;

 protected:
  /// What the button is for. With `track_back_key`, the back key runs it at once.
  virtual void on_action() { action(); }
  virtual void on_pulse_end() {}

  void on_press() override;
  void on_step() override;
  void on_back_key() override { on_action(); }
  void on_room_start() override;
  void on_draw(Canvas& canvas) override;

  double btn_delta_pos = 0.1;  ///< of the squeeze, in each frame

 private:
  double btn_pos = 0;  // how far the squeeze has come, from 0 to 1
  double btn_start_scale = 0;
};

/// The base of nearly every button. It clicks, and while it is being squeezed no other button can be pressed.
/// A plain one needs no kind of its own: `create<obj_btn>(at, depth, picture, Callback{this, &obj_shop::buy})`.
class obj_btn : public PulsingButton {
 public:
  using PulsingButton::PulsingButton;

 protected:
  void on_press() override { pulse_with("fx_button"); }
  void on_pulse_end() override { enable_buttons(true); }
  void on_destroy() override { enable_buttons(true); }

  /// Begins the squeeze with that sound, unless one is under way.
  void pulse_with(std::string_view sound);

 private:
  void enable_buttons(bool enable);
};

/// The quiet button: no click, and the others go on working.
class obj_btn_text : public PulsingButton {
 public:
  using PulsingButton::PulsingButton;
};

/// Whether some button has been pressed and has yet to act.
bool btn_frozen(World& world);

/// The first point of a grid, column by column, on which no instance of `Kind` lies.
template <class Kind>
std::optional<Vec2> place_btn_grid(World& world, Vec2 start, Vec2 step, int columns, int rows) {
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      const Vec2 point = start + Vec2{step.x * column, step.y * row};
      const auto covers = [point](const Instance& other) { return other.shape().contains(point); };
      if (std::ranges::none_of(world.all<Kind>(), covers)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace wf
