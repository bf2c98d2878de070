/*
 * Turns a building, a stage and a signed phase number into a sound from the stage table. look_up
 * reads the table as it stands, get_snd_building_ext puts a fallback behind it on request, and
 * station_sound_path and station_idle_change narrow the result to the one kind their callers can
 * use. The overloads without a building and stage read both from TrainsData at the moment of the
 * call.
 */
#include "games/station/sound_table.hpp"

#include <fmt/core.h>

#include <string_view>

#include "core/helpers/log.hpp"
#include "core/progress/trains_data.hpp"
#include "core/sound/railway_voices.hpp"
#include "games/station/stage_table.hpp"

namespace wf::station {
namespace {

/// The idle loop of the first station, which a stage without a sound of its own falls back on.
constexpr std::string_view fallback_idle = "h0/snd_building/h1_action_idle";
constexpr int fallback_change_action = 2;
constexpr int last_fallback_phase = 4;
constexpr int working_phase = 2;

StationSound look_up(World& world, int building, int stage, int phase) {
  const StationClip* clip = world.state<StationStages>().clip(building, stage);
  if (!clip) return {};
  const ClipSounds& sounds = clip->sounds;
  if (phase == 0) return sounds.idle;
  if (phase < 0) {
    // Phase -1 becomes index 0 and -2 index 1, so a stage with one change has nothing for phase
    // -2.
    const auto change = static_cast<std::size_t>(-phase - 1);
    if (change >= sounds.idle_changes.size()) return {};
    return IdleChange{sounds.idle_changes[change].first, sounds.idle_changes[change].second};
  }
  // Actions count from 1 and the vector from 0: with three actions, phase 3 reads index 2 and
  // phase 4 finds nothing.
  if (phase > std::ssize(sounds.actions)) return {};
  return sounds.actions[static_cast<std::size_t>(phase - 1)];
}

}  // namespace

StationSound get_snd_building_ext(World& world, bool safe, int phase) {
  const auto& record = world.state<TrainsData>();
  return get_snd_building_ext(world, safe, phase, record.curr_building, record.curr_stage);
}

StationSound get_snd_building_ext(World& world, bool safe, int phase, int building, int stage) {
  StationSound found = look_up(world, building, stage, phase);
  if (!std::holds_alternative<std::monostate>(found) || !safe) return found;
  sd(world, "Error get_snd_building: return deafult");
  if (phase == -1) return IdleChange{std::string(fallback_idle), fallback_change_action};
  if (phase >= 0 && phase <= last_fallback_phase) return std::string(fallback_idle);
  return {};
}

std::optional<std::string> station_sound_path(World& world, int phase) {
  const auto& record = world.state<TrainsData>();
  return station_sound_path(world, phase, record.curr_building, record.curr_stage);
}

std::optional<std::string> station_sound_path(World& world, int phase, int building, int stage) {
  // Phases 0 to 4 yield a string here, from the table or the fallback, so the second call below,
  // with phase 2, ends the recursion. With three actions, phase 4 gives the fallback idle, but
  // phase 5 gives the second action's sound.
  StationSound found = get_snd_building_ext(world, true, phase, building, stage);
  if (auto* text = std::get_if<std::string>(&found)) return std::move(*text);
  // An action beyond the table's goes on with the sound of the work in the middle of a clip.
  if (phase > last_fallback_phase) return station_sound_path(world, working_phase, building, stage);
  return std::nullopt;
}

std::optional<IdleChange> station_idle_change(World& world) {
  // Asked without the fallback, or a stage that has no change would seem to have the first
  // station's.
  StationSound found = get_snd_building_ext(world, false, -1);
  if (auto* change = std::get_if<IdleChange>(&found)) return std::move(*change);
  return std::nullopt;
}

// --- Opening lines ---

std::optional<std::string> get_name_voice_buildstart(int building, int stage) {
  if (const auto line = station_start_voice(building, stage)) return std::string(*line);
  return std::nullopt;
}

std::optional<std::string> get_name_voice_buildstart(World& world) {
  const auto& record = world.state<TrainsData>();
  return get_name_voice_buildstart(record.curr_building, record.curr_stage);
}

}  // namespace wf::station
