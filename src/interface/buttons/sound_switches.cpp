/*
 * Flips a saved setting, stores it, and stops or starts the menu tune to match. Both switches
 * share this path through a pointer to their setting.
 */
#include "interface/buttons/sound_switches.hpp"

namespace wf {
namespace {

constexpr Vec2 sound_place{864, 60};
constexpr Vec2 music_place{960, 60};
constexpr double switch_depth = -10;

}  // namespace

void SoundSwitch::on_create() {
  set_sprite(builtin(picture));
  figure.speed = 0;
}

void SoundSwitch::on_action() {
  bool& on = saves().*setting;
  on = !on;
  saves().save_settings();
  if (!on) {
    world().mixer().stop(snd_menu_bg);
  } else if (!world().mixer().find(snd_menu_bg)) {
    snd(snd_menu_bg, {.loop = true, .priority = 1});
  }
}

void SoundSwitch::on_draw(Canvas& canvas) {
  figure.frame = saves().*setting ? 1 : 0;
  draw_self(canvas);
}

void obj_btnSound::on_action() {
  // Runs before the base flips sound, so music gets the value that sound is about to take.
  if (world().exists<obj_btnMusic>()) saves().music = !saves().sound;
  SoundSwitch::on_action();
}

void add_sound_switches(World& world) {
  world.create<obj_btnSound>(sound_place, switch_depth);
  world.create<obj_btnMusic>(music_place, switch_depth);
}

}  // namespace wf
