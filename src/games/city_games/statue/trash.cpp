/*
 * Runs the bin as a small state machine on its lid: calls from outside and the closing timer start
 * an animation, and the end of that animation picks the next state. Swallowing leads by itself to
 * closing. Once a full bin is shut, it fades step by step, then reports and destroys itself.
 */
#include "games/city_games/statue/trash.hpp"

#include "games/city_games/ending.hpp"

namespace wf::city_games {
namespace {

constexpr double trash_scale = 0.8;
constexpr double fade_step = 0.05;
constexpr std::string_view statue_slot = "trash";
constexpr std::string_view nothing;

}  // namespace

void obj_statue_trash::on_create() {
  set_sprite(loadSprite("city_minigame/game_statue_repair/gh_trash_can.json", "spr_trash"));
  scale = both(trash_scale);
  set_lid(Lid::shut, "idle_off");
}

void obj_statue_trash::set_lid(Lid state, std::string_view animation) {
  lid = state;
  figure.play(animation);
}

void obj_statue_trash::open() {
  // Stopped before the lid is looked at, so that a lid already open loses its pending close too.
  until_closing.stop();
  if (lid != Lid::shut) return;
  set_lid(Lid::opening, "action_on");
  snd("tmg_g26_concrete_pump_litter_open");
}

void obj_statue_trash::close() {
  if (lid == Lid::shut || lid == Lid::closing) return;
  set_lid(Lid::closing, "action_off");
  snd("tmg_g26_concrete_pump_litter_close");
}

Placement obj_statue_trash::mouth() const { return figure.bone("bone_trash", placement()).value_or(placement()); }

void obj_statue_trash::swallow(Sprite picture) {
  // Set before the animation is asked for, because the lid decides what the animation's end does.
  lid = Lid::swallowing;
  full = true;
  if (!play_or_finish(*this, "action_trash")) return;
  figure.set_attachment(statue_slot, std::move(picture));
  snd("tmg_g26_concrete_pump_garbage");
}

void obj_statue_trash::on_animation_end() {
  switch (lid) {
    case Lid::opening: return set_lid(Lid::open, "idle_on");
    case Lid::closing: return set_lid(Lid::shut, "idle_off");
    case Lid::swallowing: figure.set_attachment(statue_slot, nothing); return close();
    case Lid::shut:
    case Lid::open: return;
  }
}

void obj_statue_trash::on_step() {
  if (!full || lid != Lid::shut) return;
  // From an alpha of 1 this takes about 20 steps.
  alpha = approach(alpha, 0, fade_step);
  if (alpha > 0) return;
  on_gone();
  destroy();
}

}  // namespace wf::city_games
