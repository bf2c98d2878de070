#include "games/fuelling/island/pump.hpp"

#include <fmt/format.h>

#include "campaigns/island/router.hpp"
#include "campaigns/island/sprites.hpp"
#include "games/fuelling/island/controller.hpp"
#include "games/fuelling/island/hose.hpp"
#include "games/fuelling/island/played_together.hpp"

namespace wf::fuelling {

// The handle.

void PumpHandle::on_create() {
  set_sprite(loadSprite("island_game/dock/new_fuel/pedal.json", "spr_gas_nasos"));
  hose = island_create_obj_sprite(world(), "spr_hose_fuel", "island_game/dock/new_fuel/hose.json", pos, depth + 1);
  mt_enable = false;
  show("close");
  hold_together(*this, hose, false);
}

void PumpHandle::show(std::string_view animation) { play_together(*this, hose, animation); }

void PumpHandle::open() { show("open"); }

void PumpHandle::push() {
  if (locked) return;
  locked = true;
  game->tutor_pumped = true;
  game->rearm_hint();
  show(fmt::format("action_{}", game->fuel_step));
  game->column->figure.play(fmt::format("s{}_action_{}", game->tap_cnt, game->fuel_step));
  ++game->fuel_step;
  for (NozzleHose& line : world().all<NozzleHose>()) line.pump();
  sndPlay("island_game/sound/game/gc_fuel_pump_action");
}

void PumpHandle::on_animation_end() {
  const std::string_view playing = figure.animation();
  if (playing == "open") {
    show("idle_1");
    locked = false;
    mt_enable = true;
    return;
  }
  if (playing == "close") return hold_together(*this, hose, false);
  if (playing == fmt::format("action_{}", game->tap_cnt)) {
    show("close");
    game->trans->play("dock_swimout_3");
    sndPlay(fmt::format("island_game/sound/dock_out/{}_dock_out", game->boat));
    return;
  }
  show("idle_1");
  locked = false;
}

// The glass column.

void PumpColumn::on_create() {
  set_sprite(loadSprite("island_game/dock/new_fuel/gasstation.json", "spr_gas_station"));
  if (world().state<IslandScenario>().fuel_pistol_cnt == 1) figure.set_skin("2");
  figure.play(fmt::format("s{}_idle_1", game->tap_cnt));
}

void PumpColumn::on_animation_end() {
  if (figure.animation().find("action") == std::string_view::npos) return;
  figure.play(fmt::format("s{}_idle_{}", game->tap_cnt, game->fuel_step));
  if (game->all_pushed()) game->column_full_step();
}

}  // namespace wf::fuelling
