/*
 * Plays three street events, each by awaiting its main object and then acting whenever that
 * object's state allows a touch, until the object that drives the loop is gone or finished.
 */
#include "drive/players/lever.hpp"
#include "drive/players/players.hpp"
#include "games/city_games/boxes/controller.hpp"
#include "games/city_games/lever_events/vehicle.hpp"
#include "games/city_games/pit/controller.hpp"

namespace wf::players {

using namespace city_games;

void play_lever_event(Driver& game) {
  const auto vehicle = game.await<obj_tracing_minigame_transport>();
  while (vehicle) {
    const auto lever = game.world().find<obj_lever>();
    // trace_lever() does its own waiting for a lever that no finger holds, so the state alone is
    // tested here.
    lever && lever->state == obj_lever::State::ready ? trace_lever(game) : game.wait();
  }
}

void play_pit(Driver& game) {
  const auto catcher = game.await<obj_reaction_click_mask>();
  const auto gauge = game.world().find<obj_reaction_click_indicator>();
  while (gauge) catcher->allow_tap && gauge->in_good_window() ? game.tap(gauge->dial_centre()) : game.wait();
}

void play_boxes(Driver& game) {
  using State = obj_arrow_control_ts::State;
  const auto controller = game.await<obj_arrow_controller>();
  const auto lift = game.world().find<obj_arrow_control_ts>();
  while (true) {
    game.wait_until([&] { return !lift || (lift->state == State::standing && !btn_frozen(game.world())); });
    // The lift can vanish during the wait above, so it is tested before it is used.
    if (!lift || lift->finished()) return;
    game.down(controller->live_arrow().pos);
    // The finger stays on the arrow for as long as the lift is driving.
    game.wait_until([&] { return lift->state != State::driving; });
    game.up();
  }
}

}  // namespace wf::players
