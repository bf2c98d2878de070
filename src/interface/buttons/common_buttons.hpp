#pragma once

#include "interface/buttons/button.hpp"

namespace wf {

/// The red cross on the corner of a window.
class obj_btn_close final : public obj_btn {
 public:
  explicit obj_btn_close(Callback on_close) : obj_btn({}, std::move(on_close)) {}

 private:
  void on_create() override;
};

/// Puts a close button on the window's top-right corner, at the window's scale and just in front of it.
Ref<obj_btn_close> add_close_button(const Instance& window, Callback on_close);

/// Leads from the building site back to the town. It is made at a place counted from the view's top-left corner.
class obj_btnBack final : public obj_btn {
 private:
  void on_create() override;
  void on_action() override;
};

/// The arrow that leads from a room for grown-ups back to the town.
class BackToTownButton : public obj_btn {
 protected:
  void on_create() override;
  void on_action() override { room_goto_ext(rm_main_menu); }
};

}  // namespace wf
