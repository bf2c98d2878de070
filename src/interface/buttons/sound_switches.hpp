#pragma once

#include "interface/buttons/button.hpp"

/// The two switches. They start and stop the town's tune, so they belong in rooms where that one plays.
namespace wf {

class SoundSwitch : public obj_btn {
 protected:
  SoundSwitch(std::string_view picture, bool Saves::*setting) : picture(picture), setting(setting) {}

  void on_create() override;
  void on_action() override;
  void on_draw(Canvas& canvas) override;

 private:
  std::string_view picture;  // frame 0 is off, frame 1 on
  bool Saves::*setting;
};

/// Switches all sound, and with it a music switch that stands in the same room.
class obj_btnSound final : public SoundSwitch {
 public:
  obj_btnSound() : SoundSwitch("spr_btn_sound", &Saves::sound) {}

 private:
  void on_action() override;
};

/// Does not answer while all sound is off.
class obj_btnMusic final : public SoundSwitch {
 public:
  obj_btnMusic() : SoundSwitch("spr_btn_music", &Saves::music) {}

 private:
  void on_press() override {
    if (saves().sound) obj_btn::on_press();
  }
};

/// Puts both switches side by side in the top-right corner of a room that is being entered.
void add_sound_switches(World& world);

}  // namespace wf
