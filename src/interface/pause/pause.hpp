#pragma once

#include "core/rooms/pause_screen.hpp"
#include "interface/buttons/button.hpp"

namespace wf {

enum class PauseChoice { resume, retry, home };

/// The pause. Making it freezes the game's room and leaves for the pause room, where the child chooses over a darkened
/// still of the game. Back in the game's room it does what was chosen, and goes.
class obj_pause final : public PauseScreen {
 public:
  void choose(PauseChoice choice);

 private:
  void on_create() override;
  void on_room_start() override;
  void on_room_end() override;
  void on_back_key() override { choose(PauseChoice::resume); }
  void on_draw(Canvas& canvas) override;

  void build_screen();
  void apply_choice();
  void resume_game();

  RoomId goto_room;
  PauseChoice mode = PauseChoice::resume;
  OwnedSprite scr_sprite;
};

/// One of the pause screen's three choices.
class PauseChoiceButton : public obj_btn {
 protected:
  PauseChoiceButton(std::string_view picture, PauseChoice choice) : picture(picture), choice(choice) {}

 private:
  void on_create() override;
  void on_action() override { world().find<obj_pause>()->choose(choice); }

  std::string_view picture;
  PauseChoice choice;
};

class obj_pBack final : public PauseChoiceButton {
 public:
  obj_pBack() : PauseChoiceButton("spr_btn_play", PauseChoice::resume) {}
};

class obj_pRetry final : public PauseChoiceButton {
 public:
  obj_pRetry() : PauseChoiceButton("spr_btn_retry", PauseChoice::retry) {}
};

class obj_pHome final : public PauseChoiceButton {
 public:
  obj_pHome() : PauseChoiceButton("spr_btn_home", PauseChoice::home) {}
};

}  // namespace wf
