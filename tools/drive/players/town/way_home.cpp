/*
 * Works its way back to the main menu one tap or key press at a time. Each round waits for the
 * screen to settle, returns if the menu is showing with no dialog over it, and otherwise takes a
 * single step chosen from what is on screen just then. Nothing is remembered between rounds, so a
 * step that had no effect is simply tried again.
 */
#include "drive/players/players.hpp"
#include "hub/progress.hpp"
#include "hub/traffic/car.hpp"
#include "interface/buttons/common_buttons.hpp"
#include "interface/language/language_buttons.hpp"
#include "interface/pause/pause.hpp"
#include "interface/pause/pause_button.hpp"
#include "services/age_gate/age_window.hpp"
#include "services/age_gate/year_wheel.hpp"

namespace wf::players {
namespace {

constexpr int frames_for_a_button = 15;
constexpr Vec2 next_year_on_wheel{0, 60};

template <class Kind>
bool tap_if_there(Driver& game) {
  const Ref<Kind> thing = game.world().find<Kind>();
  if (thing) game.tap(thing->pos);
  return static_cast<bool>(thing);
}

/// Turns the wheel off its dashes and accepts the year. OK is the right-hand one of its two labels.
void choose_year(Driver& game, const YearWheel& wheel) {
  if (!wheel.at_rest()) return;
  // A wheel without an age gets one tap below its centre; the year is accepted in a later round,
  // once the wheel rests again.
  if (!wheel.age()) return game.tap(wheel.pos + next_year_on_wheel);
  Vec2 ok = wheel.pos;
  for (const auto& label : game.world().all<WheelButton>()) {
    if (label.pos.x > ok.x) ok = label.pos;
  }
  game.tap(ok);
}

/// Such a car is about to take the child into a game.
bool car_was_called(World& world) {
  return std::ranges::any_of(world.all<hub::obj_main_menu_car>(), [](const hub::obj_main_menu_car& car) {
    return car.role().kind == hub::Role::Kind::called || car.role().kind == hub::Role::Kind::inside;
  });
}

void take_one_step(Driver& game) {
  if (hub::dialog_open(game.world())) return game.key(Key::back);
  if (const auto wheel = game.world().find<YearWheel>()) return choose_year(game, *wheel);
  // The order is a priority: || stops at the first kind that is found, so one step makes at most
  // one tap.
  tap_if_there<obj_pHome>(game) || tap_if_there<obj_PauseBtn>(game) || tap_if_there<obj_btnBack>(game) ||
      tap_if_there<BackToTownButton>(game) || tap_if_there<obj_btn_lang>(game) || tap_if_there<ConfirmYearButton>(game);
}

}  // namespace

void go_home(Driver& game) {
  game.lift_all();
  for (;;) {
    game.wait(frames_for_a_button);
    // Being in the menu room is not enough while a car is called, since the game is about to leave
    // that room by itself.
    game.wait_until([&] { return game.settled() && !car_was_called(game.world()); });
    if (game.in_room(rm_main_menu) && !hub::dialog_open(game.world())) return;
    take_one_step(game);
  }
}

}  // namespace wf::players
