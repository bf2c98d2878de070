#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/sound/player.hpp"

/// What the railway's games say and how their vehicles sound: each game opens with a line that names the job and the
/// vehicle, praises the child at its end, and lets the vehicle start its engine with a sound of its own.
namespace wf {

/// The opening lines. The first runs of five games wait for theirs to be spoken before they show what to do, and
/// pick from three takes where the others pick from two.
enum class OpeningLine {
  assemble = 0,
  fuel = 1,
  load = 2,
  wash = 3,
  build = 4,
  crack = 5,
  assemble_first = 10,
  load_first = 12,
  wash_first = 13,
  build_first = 14,
  fuel_first = 111,
};

/// Speaks the line for the vehicle, by default the record's. `on_spoken` comes when it has been said, and also when
/// this language has no such line, so that a game that waits for it always goes on. Never stops other sounds.
Ref<obj_snd> voice_start_gm(World& world, OpeningLine line, std::optional<std::string_view> vehicle = {},
                            Callback on_spoken = {});

/// A line with one of its takes, 1 to `takes`, at random: "games/ph_lets_fuel_pump_" and 2 give
/// "games/ph_lets_fuel_pump_1" or "games/ph_lets_fuel_pump_2".
std::string one_take(World& world, std::string_view stem, int takes);

/// A word of praise, after silencing the other voices when asked; else it waits for them to end.
Ref<obj_snd> voice_inspiration(World& world, bool silence_others = false);
/// Whether a word of praise is being said, or waits to be.
bool praise_speaking(World& world);

/// The vehicle's engine starting, below "trains_game/sounds/"; by default the record's vehicle as this room sees it.
std::string_view get_snd_engine_car(World& world, std::optional<std::string_view> vehicle = {});

}  // namespace wf
