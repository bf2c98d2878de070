#pragma once

#include <vector>

#include "interface/buttons/button.hpp"

namespace wf {

/// One of the captcha's four answers.
class CaptchaAnswer final : public obj_btn {
 public:
  static constexpr std::string_view known_as = "obj_capBtn";
  CaptchaAnswer(int num, Callback on_chosen) : obj_btn({}, std::move(on_chosen)), num(num) {}

  const int num;

 private:
  void on_create() override;

  OwnedSprite label;
};

/// A small sum that a grown-up can do and a small child cannot. The right answer runs `on_solved`; any other answer,
/// the close button, a tap beside the window and the back key only close it.
class Captcha final : public mtObj {
 public:
  static constexpr std::string_view known_as = "obj_captcha";
  explicit Captcha(Callback on_solved) : on_solved(std::move(on_solved)) {}

  int sum() const { return num1 + num2; }

 private:
  void on_create() override;
  void on_destroy() override;
  void on_back_key() override { destroy(); }
  void on_draw(Canvas& canvas) override;

  void offer_answers();
  void check(int answer);

  Callback on_solved;
  int num1 = 0;
  int num2 = 0;
  Sprite slate;
  OwnedSprite task;
  std::vector<Ref<Instance>> parts;
};

/// Opens a captcha in the middle of the screen.
Ref<Captcha> captcha(World& world, Callback on_solved, double depth = -200);

}  // namespace wf
