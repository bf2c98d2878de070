/*
 * Turns the race's sounds into file names and streams them through the world's mixer. A
 * RaceSound's number is the index both into the table of names and into the slots of playing_, so
 * both lookups and play depend on one order. Nothing plays before open has given the world or
 * after close has taken it away.
 */
#include "games/police/sounds.hpp"

#include <fmt/core.h>

#include "core/saves/saves.hpp"

namespace wf::police {
namespace {

constexpr std::string_view folder = "game_policeracing/sounds/";

// In the order of RaceSound: a name out of its place gives wrong files, and one too few leaves an
// empty name at the end.
constexpr std::array<std::string_view, race_sound_count> files{
    "snd_race_police_engine_slow",
    "snd_race_police_engine_fast",
    "snd_race_police_engine_boosted",
    "snd_race_police_alarm",
    "snd_race_police_engine_brocken",
    "snd_race_house_close",
    "snd_race_house_open",
    "snd_race_repair",
    "snd_race_repeared",
    "snd_chain",
    "snd_race_robber_run",
    "snd_race_robber_bankomat",
    "snd_race_robber_fly",
    "snd_race_robber_throw",
    "snd_race_robber_samokat_take",
    "snd_race_robber_samokat",
    "snd_race_robber_samokat_throw",
    "snd_race_robber_catch",
    "snd_race_luke_open",
    "snd_race_luke_close",
    "snd_race_copter_appear",
    "snd_race_copter_idle",
    "snd_race_copter_away",
    "snd_race_progress_add",
    "snd_race_progress_lvlup",
    "snd_race_tramplin_up",
    "snd_race_flash_activate",
    "snd_tonnel_open",
    "snd_button_tonnel",
    "snd_race_byaka_rock_destroy",
    "snd_race_byaka_bottle_destroy",
    "snd_race_byaka_conus_destroy",
    "snd_race_byaka_wheels_destroy",
    "snd_race_byaka_box_destroy",
    "snd_race_byaka_trash_destroy",
    "snd_race_byaka_poshta_destroy",
    "snd_race_byaka_lighter_destroy",
    "snd_race_byaka_fence_destroy",
};

}  // namespace

std::string_view race_sound_file(RaceSound sound) { return files.at(static_cast<std::size_t>(sound)); }

// The place found in the table is the sound's number: "rock" makes "snd_race_byaka_rock_destroy",
// found at 29, which is junk_rock_burst.
std::optional<RaceSound> junk_burst_sound(std::string_view type) {
  const std::string file = fmt::format("snd_race_byaka_{}_destroy", type);
  const auto* found = std::ranges::find(files, file);
  if (found == files.end()) return std::nullopt;
  return static_cast<RaceSound>(found - files.begin());
}

void RaceSounds::open(World& world) { world_ = &world; }

void RaceSounds::close() {
  for (Sound& sound : playing_) std::exchange(sound, {}).stop();
  world_ = nullptr;
}

Sound RaceSounds::play(RaceSound sound, bool loop) {
  // This comes before the slot is touched, so a call while sound is off does not stop what the
  // slot already plays.
  if (world_ == nullptr || !world_->state<Saves>().sound) return {};
  Sound& slot = playing_.at(static_cast<std::size_t>(sound));
  slot.stop();
  slot = world_->mixer().stream(fmt::format("{}{}.ogg", folder, race_sound_file(sound)), {.loop = loop});
  return slot;
}

}  // namespace wf::police
