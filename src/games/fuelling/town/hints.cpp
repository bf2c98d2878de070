/*
 * Decides when a hand shows the child what to do, first with the nozzle and then with the pump.
 * Events reported by the game start or stop the timers here, and a timer that runs out brings
 * either a first visit's demonstration or a plain hint. A hint rearms its own timer through
 * repeat_hint when its hand is done, so it returns for as long as the child stays idle.
 */
#include "games/fuelling/town/hints.hpp"

#include "games/fuelling/town/controller.hpp"

namespace wf::fuelling {

obj_g3_help_controller::obj_g3_help_controller(obj_g3_control* game) : game(game) {}

void obj_g3_help_controller::offer_nozzle() {
  // Without a right nozzle no hint is armed either, which keeps teach_nozzle and hint_nozzle from
  // following an empty reference.
  if (!game->right_nozzle) return;
  wait = false;
  is_tutorial = first_visit();
  if (is_tutorial) return teach_nozzle();
  rearm(nozzle_hint);
}

void obj_g3_help_controller::nozzle_taken(const obj_g3_gun& taken) {
  until_first_offer.stop();
  nozzle_hint.stop();
  if (const auto other = taken_over<obj_g3_gun>(taken)) other->go_home();
}

void obj_g3_help_controller::nozzle_chosen() {
  wait = is_tutorial = false;
  nozzle_hint.stop();
}

void obj_g3_help_controller::teach_nozzle() {
  obj_g3_gun& nozzle = *game->right_nozzle;
  const auto put_in = [this, &nozzle] {
    let_go();
    nozzle.guide_end();
  };
  // Passing the nozzle as drag_instance makes this a real move, begun and ended through the nozzle
  // itself. hint_nozzle passes none and only shows the way.
  show_hand(nozzle.pos, DragHint{.drag_instance = &nozzle,
                                 .target = nozzle.docked_place(),
                                 .on_down = {&nozzle, &Guided::guide_begin},
                                 .on_up = {&nozzle, put_in}});
}

void obj_g3_help_controller::hint_nozzle() {
  if (!hint_allowed()) return;
  helper_id = Hint::nozzle;
  show_hand(game->right_nozzle->pos,
            DragHint{.target = game->vehicle->tank, .on_up = {this, &obj_g3_help_controller::repeat_hint}});
}

void obj_g3_help_controller::offer_pump() {
  // A nozzle hint whose hand finishes late now rearms nothing in repeat_hint.
  helper_id = Hint::none;
  until_pump_help.start(seconds(1));
}

void obj_g3_help_controller::pump_pressed() {
  // A child who has found the pump needs no demonstration, whether it is due or has begun.
  wait = true;
  is_tutorial = false;
  until_pump_help.stop();
  pump_hint.stop();
  stop_hand();
}

void obj_g3_help_controller::pump_at_rest() {
  wait = false;
  rearm(pump_hint);
}

void obj_g3_help_controller::teach_pump() {
  if (!first_visit()) return rearm(pump_hint);
  // nozzle_chosen has cleared this flag, so the pump's demonstration sets it again. It is dropped
  // just before the hand's press sets off a real stroke.
  is_tutorial = true;
  const auto press = [this] {
    is_tutorial = false;
    game->pump->stroke();
  };
  show_hand(game->pump->button(), ClickHint{.on_down = {this, press}});
}

void obj_g3_help_controller::hint_pump() {
  if (!hint_allowed()) return;
  helper_id = Hint::pump;
  show_hand(game->pump->button(), ClickHint{.on_up = {this, &obj_g3_help_controller::repeat_hint}});
}

void obj_g3_help_controller::repeat_hint() {
  if (helper_id == Hint::nozzle) rearm(nozzle_hint);
  if (helper_id == Hint::pump) rearm(pump_hint);
}

}  // namespace wf::fuelling
