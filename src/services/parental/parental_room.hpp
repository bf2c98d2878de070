#pragma once

#include "interface/buttons/common_buttons.hpp"

/// The room behind the captcha: the sound switches, and three signboards that lead out of the game.
namespace wf {

/// Without a network it says so, in place of following its link.
class LinkButton : public obj_btn {
 protected:
  LinkButton(std::string_view picture, void (*follow)(World&)) : picture(picture), follow_link(follow) {}

  void on_create() override;
  void on_action() override;

 private:
  std::string_view picture;
  void (*follow_link)(World&);
};

class RateButton final : public LinkButton {
 public:
  static constexpr std::string_view known_as = "obj_rate_it";
  RateButton();

 private:
  void on_create() override;
};

class OtherGamesButton final : public LinkButton {
 public:
  static constexpr std::string_view known_as = "obj_btnOther";
  OtherGamesButton();

 private:
  void on_create() override;
  void on_draw(Canvas& canvas) override;
};

class PrivacyButton final : public LinkButton {
 public:
  static constexpr std::string_view known_as = "obj_privacy";
  PrivacyButton();

 private:
  void on_create() override;

  OwnedSprite label;
};

class ParentsBackButton final : public BackToTownButton {
 public:
  static constexpr std::string_view known_as = "obj_btnBackParental";
};

void enter_parental_room(World& world);

}  // namespace wf
