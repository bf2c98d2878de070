/*
 * Alternates between an idle and a tipping animation for each stage, with filling telling
 * on_animation_end which of the two is over. Stages 0 and 1 lead back to idling; stage 2 holds its
 * last frame and finishes the event.
 */
#include "games/city_games/pit/truck.hpp"

#include <fmt/core.h>

#include "core/vehicles/catalogue.hpp"
#include "games/city_games/ending.hpp"

namespace wf::city_games {

void obj_pit_repair_ts::on_create() {
  set_sprite(get_transport_animation(world(), vehicles::dumper));
  stand_by();
}

int obj_pit_repair_ts::fill() {
  filling = true;
  is_snd_lst = stage == last_anm;
  snd_backfill = snd("tmg_g5_dumper_backfill");
  play_or_finish(*this, fmt::format("pit_action_{}", stage));
  return figure.frame_count();
}

void obj_pit_repair_ts::on_step() {
  if (!filling && !snd_idle_ts) snd_idle_ts = snd("tmg_g5_dumper_engine");
  // The leaving sound waits for the last tipping sound to run out.
  if (is_snd_lst && !snd_backfill) {
    is_snd_lst = false;
    snd("tmg_g5_dumper_leave");
  }
}

void obj_pit_repair_ts::on_animation_end() {
  if (!filling) return;
  if (stage == last_anm) {
    figure.hold_last_frame();
    return finish_event(world());
  }
  ++stage;
  stand_by();
}

void obj_pit_repair_ts::stand_by() {
  filling = false;
  play_or_finish(*this, fmt::format("pit_idle_{}", stage));
}

}  // namespace wf::city_games
