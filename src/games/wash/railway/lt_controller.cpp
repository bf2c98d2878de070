/*
 * Guides the child through the railway wash with voices, demonstrations and hint hands. The end of
 * the opening line starts hint_timer, and hint() then answers by phase: at first the tool itself
 * plays a demonstration, later a drag hand comes with a reminder voice. current_phase and
 * hint_timer are shared with the tools, which call spray_phase() and finish() when their own moves
 * are over. finish() ends the guidance by clearing the wash's entry in the progress record.
 */
#include "campaigns/railway/voices.hpp"
#include "core/helpers/log.hpp"
#include "core/hints/hand_scripts.hpp"
#include "core/progress/switches.hpp"
#include "core/progress/trains_data.hpp"
#include "games/wash/railway/controller.hpp"
#include "games/wash/railway/lt_tools.hpp"

namespace wf::railway_wash {
namespace {

constexpr int guidance_delay_frames = 3;
constexpr double sprayer_first_hint_seconds = 0.5;
constexpr Vec2 foam_hint_target{412, 288};

/// "help/" and one of the two stems, at random, with a take from 1 to `takes` (the second stem always has four).
std::string hint_voice(Random& random, std::string_view stem, int takes) {
  // With `takes` 2, half the calls give the stem with 1 or 2, the other half "ph_continue_" with 1
  // to 4.
  const bool own = random.chance(0.5);
  return std::string("help/") + std::string(own ? stem : "ph_continue_") +
         std::to_string(random.whole(1, own ? takes : 4));
}

}  // namespace

double DemonstratedWash::hint_seconds() const { return lt_time_help; }

void DemonstratedWash::on_create() {
  RailwayWash::on_create();
  // The guidance waits for the opening line.
  hint_timer.stop();
}

void DemonstratedWash::make_tools(double gun_x, double brush_x) {
  foam_gun = create<DemonstratedFoamGun>({gun_x, 288}, 0, this);
  brush_wash = create<DemonstratedBrush>({brush_x, 278}, 0, this);
}

Ref<WaterSprayer> DemonstratedWash::make_sprayer() { return create<DemonstratedSprayer>({-120, 288}, -5, this); }

void DemonstratedWash::opening_line() {
  voice_start_gm(world(), OpeningLine::wash_first, machine_name, {this, [this] {
                                                                    // An opening line that ends after brush_phase() has
                                                                    // cleared this flag no longer starts the timer,
                                                                    // which by then serves the brush.
                                                                    if (guidance_may_start)
                                                                      hint_timer.start(guidance_delay_frames);
                                                                  }});
}

void DemonstratedWash::first_gun_voice() {
  voice_first_auto_lt = voicePlay("help/ph_light_tutor_auto_1_wash");
  first_voice_played = true;
}

void DemonstratedWash::hint() {
  // Rearming comes before the returns below, so it happens even when a hand is already on show and
  // this hint gives nothing.
  rearm_hints();
  if (world().count<obj_hand_tr>() > 0) return;
  switch (current_phase) {
    case Phase::foam: foam_hint(); break;
    case Phase::brush:
      stop_voice(voice_first_auto_lt);
      if (brush_wash) stroke_hint(*brush_wash, "help/ph_light_tutor_auto_2_wash", 1, "ph_light_tutor_2_wash_");
      break;
    case Phase::spray:
      if (!sprayer) break;
      if (sprayer->held()) {
        // A child already pulling the sprayer needs no demonstration, so the next hint in this
        // phase goes straight to the drag hand.
        first_hint_in_phase[2] = false;
        break;
      }
      stroke_hint(*sprayer, "help/ph_light_tutor_auto_3_wash", 2, "ph_light_tutor_3_wash_");
      break;
    case Phase::brush_done: break;
  }
}

void DemonstratedWash::foam_hint() {
  const auto gun = foam_gun.as<DemonstratedFoamGun>();
  if (!gun) return;
  if (gun->md) {
    if (!first_voice_played) first_gun_voice();
  } else if (!gun->demonstrated()) {
    first_gun_voice();
    first_hint_in_phase[0] = false;
    for (DemonstratedFoamGun& each : world().all<DemonstratedFoamGun>()) each.demo.start();
  } else {
    helper_dnd(world(), gun->pos, foam_hint_target);
    voicePlay(hint_voice(random(), "ph_light_tutor_1_wash_", 4));
  }
}

void DemonstratedWash::stroke_hint(StrokeTool& tool, std::string_view first_voice, int phase, std::string_view voice) {
  // std::exchange reads the flag and clears it at once, so the next hint of the phase falls
  // through to the drag hand. Index 1 is the brush, 2 the sprayer.
  if (std::exchange(first_hint_in_phase[static_cast<std::size_t>(phase)], false)) {
    voicePlay(first_voice);
    for (DemonstratedBrush& brush : world().all<DemonstratedBrush>()) {
      if (phase == 1) brush.demo.start();
    }
    for (DemonstratedSprayer& sprayer_lt : world().all<DemonstratedSprayer>()) {
      if (phase == 2) sprayer_lt.demo.start();
    }
    return;
  }
  helper_dnd(world(), tool.pos, hint_target(tool.pos));
  voicePlay(hint_voice(random(), voice, 2));
}

void DemonstratedWash::on_key(Key key) {
  RailwayWash::on_key(key);
  if (key == Key::f5) sd(world(), fmt::format("change fantom pena: {}", ghost_bubbles));
}

void DemonstratedWash::brush_phase() {
  current_phase = Phase::brush;
  sd(world(), "gameplay_etap = 1");
  hint_timer.stop();
  guidance_may_start = false;
  // At -1 the brush asks for its own first hint once it has come in, which is why the timer can
  // stay stopped until then.
  for (DemonstratedBrush& brush : world().all<DemonstratedBrush>()) brush.demo.status = -1;
}

void DemonstratedWash::spray_phase() {
  current_phase = Phase::spray;
  sd(world(), "gameplay_etap = 2");
  hint_timer.start(seconds(sprayer_first_hint_seconds));
}

void DemonstratedWash::finish() {
  set_off();
  // The first drive-off is quiet but for the praise: the engine too is cut.
  for (obj_snd& player : world().all<obj_snd>()) player.destroy();
  // Praise comes after the loop, so that the loop cannot cut it.
  praise();
  TrainsData& record = world().state<TrainsData>();
  record.first_run_tutor[static_cast<std::size_t>(RailwayGame::wash)] = false;
  record.set_json();
}

}  // namespace wf::railway_wash
