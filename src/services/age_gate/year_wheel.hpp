#pragma once

#include <map>
#include <optional>

#include "core/touch/touchable.hpp"
#include "services/age_gate/wheel_motion.hpp"

namespace wf {

/// The wheel's OK or Cancel: a bare label that acts on the press.
class WheelButton final : public mtObj {
 public:
  static constexpr std::string_view known_as = "obj_age_input_btn";
  WheelButton(OwnedSprite text, Callback action) : text(std::move(text)), action(std::move(action)) {}

 private:
  void on_create() override;
  void on_press() override { action(); }
  void on_draw(Canvas& canvas) override;

  OwnedSprite text;
  Callback action;
  Timer waking{this, [this] { mt_enable = true; }};
};

/// The list of birth years that a grown-up drags, flings or taps, with the newest at the top.
class YearWheel final : public mtObj {
 public:
  static constexpr std::string_view known_as = "obj_age_input_list";
  /// With no age to start on, it starts on a row of dashes that cannot be accepted.
  YearWheel(std::optional<int> start_age, Handler<int> on_accepted);

  /// The age of the row nearest to the middle.
  std::optional<int> age() const { return age_of(motion.row()); }
  bool at_rest() const { return !md && !motion.moving(); }

 private:
  void on_create() override;
  void on_destroy() override;
  void on_press() override;
  void on_release() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  int total_years() const;
  std::optional<int> age_of(int row) const;
  void accept();
  void draw_rows(Canvas& canvas);

  bool first_choose;
  WheelMotion motion;
  Handler<int> on_accepted;
  Vec2 pressed_at;
  double prev_y = 0;
  bool scroll = false;  ///< the finger has moved too far for a tap
  OwnedSprite text_year;
  std::map<int, OwnedSprite> row_texts;
};

}  // namespace wf
