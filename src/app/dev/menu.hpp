#pragma once

#include <string_view>

#include "core/progress/dev_choice.hpp"
#include "interface/buttons/button.hpp"

/// The developer's menu, whose buttons jump straight into the event games. Its way in is in the parents' room.
namespace wf {

/// A labelled button that exists only on the desktop build.
class obj_btn_dev final : public obj_btn_text {
 public:
  enum class Mode { room, chapter, stage };

  explicit obj_btn_dev(std::string_view text = "dev", RoomId room = rm_menu_dev) : text(text), rm(room) {}

  Mode mode = Mode::room;
  int ind_cha = 0;
  int ind_stage = 0;

 private:
  void on_create() override;
  void on_press() override;
  void on_action() override;

  std::string_view text;
  RoomId rm;
  OwnedSprite label;
};

/// Jumps into the train driver's game.
class obj_dev_go_to_room final : public mtObj {
 private:
  void on_create() override;
  void on_press() override { room_goto_ext(rm_game_driver, Transition::slide); }
};

/// Fills the menu's room.
class obj_dev_control final : public GameObject {
 private:
  void on_create() override;
};

/// On the desktop build only.
void add_dev_rooms(World& world);

}  // namespace wf
