#pragma once

#include <optional>

#include "interface/buttons/button.hpp"

namespace wf {

class ConfirmYearButton final : public obj_btn_text {
 public:
  static constexpr std::string_view known_as = "obj_age_input_confirm";
  explicit ConfirmYearButton(Callback action) : obj_btn_text({}, std::move(action)) {}

 private:
  void on_create() override;

  OwnedSprite text;
};

/// Opens the privacy policy, with no captcha and no test of the network.
class PrivacyLink final : public mtObj {
 public:
  static constexpr std::string_view known_as = "obj_age_input_link";

 private:
  void on_create() override;
  void on_press() override;

  OwnedSprite text;
};

/// Asks a grown-up for their year of birth, for the ad service. The only way on is to confirm one.
class AgeWindow final : public mtObj {
 public:
  static constexpr std::string_view known_as = "obj_age_input_window";

 private:
  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  void open_wheel();
  void take_age(int years);
  void confirm();

  std::optional<int> age;
  double blink_c = 0;
  OwnedSprite text_str;
  OwnedSprite year_text;
};

}  // namespace wf
