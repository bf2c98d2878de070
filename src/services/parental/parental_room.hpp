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

class obj_rate_it final : public LinkButton {
 public:
  obj_rate_it();

 private:
  void on_create() override;
};

class obj_btnOther final : public LinkButton {
 public:
  obj_btnOther();

 private:
  void on_create() override;
  void on_draw(Canvas& canvas) override;
};

class obj_privacy final : public LinkButton {
 public:
  obj_privacy();

 private:
  void on_create() override;

  OwnedSprite label;
};

class obj_btnBackParental final : public BackToTownButton {};

void enter_parental_room(World& world);

}  // namespace wf
