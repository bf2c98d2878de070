#pragma once

#include "interface/buttons/button.hpp"

namespace wf::hub {

/// Slides in at the right of a town game for a while, and leads straight back to town.
class obj_notification_btn final : public obj_btn {
 public:
  void slide_out();

 private:
  void on_create() override;
  void on_action() override { room_goto_ext(rm_main_menu); }
};

/// Offers that button in every third game since the child was last in town.
class obj_notification_controller final : public GameObject {
 private:
  void on_create() override { persistent = true; }
  void on_room_start() override;

  void notification_btn_create();
  void notification_btn_hide();

  Timer offer{this, &obj_notification_controller::notification_btn_hide};
};

}  // namespace wf::hub
