#include "games/station/sound_table.hpp"

#include <fmt/core.h>

#include <array>
#include <span>
#include <string_view>

#include "core/helpers/log.hpp"
#include "core/progress/trains_data.hpp"
#include "core/sound/railway_voices.hpp"

namespace wf::station {
namespace {

/// The idle loop of the first station, which a stage without a sound of its own falls back on.
constexpr std::string_view fallback_idle = "h0/snd_building/h1_action_idle";
constexpr int fallback_change_action = 2;
constexpr int last_fallback_phase = 4;
constexpr int working_phase = 2;

/// Each action's sound, by the last word of its name; `idle` is the loop of the rests. With `changes_at` the loop is
/// "idle_1" until that action, and "idle_2" after it.
struct Shape {
  std::string_view idle;
  std::array<std::string_view, 4> actions;
  int changes_at = 0;
};

constexpr Shape enter_out{"idle", {"enter", "1", "out"}};
constexpr Shape enter_two_out{"idle", {"enter", "1", "2", "out"}};
constexpr Shape numbered{"idle", {"1", "2", "3"}};

constexpr Shape changing(Shape shape, int action) {
  shape.idle = "idle_1";
  shape.changes_at = action;
  return shape;
}

/// A shape for each stage of a building, from stage 0.
struct Building {
  int number;
  std::span<const Shape> stages;
};

// clang-format off
constexpr Shape railway[] = {
    enter_out, enter_out, enter_out, enter_out, changing(enter_out, 2), changing(enter_two_out, 2), enter_out,
    enter_out, enter_out, changing(enter_two_out, 3), enter_two_out, enter_two_out, {"idle", {"enter", "out"}},
    enter_out, enter_out};
constexpr Shape wizard[] = {
    enter_out, enter_out, enter_two_out, enter_two_out, enter_out, changing(enter_two_out, 3), enter_out, enter_out,
    enter_out};
constexpr Shape western[] = {
    enter_out, enter_out, enter_out, enter_out, enter_out, enter_out, enter_two_out, enter_two_out,
    changing(enter_out, 2), enter_out, enter_out, enter_two_out, enter_out, enter_two_out, enter_out};
constexpr Shape children[] = {
    enter_out, changing(enter_two_out, 2), enter_out, changing(enter_out, 2), enter_out, changing(enter_two_out, 2),
    enter_out, enter_out, enter_out};
constexpr Shape orient_express[] = {
    enter_out, enter_out, enter_two_out, changing(enter_out, 2), enter_out, changing(enter_out, 2), enter_out,
    changing(enter_out, 2), changing(enter_out, 2), enter_two_out, changing(enter_out, 2), enter_two_out, enter_out,
    {"idle_1", {"enter", "1", "out"}}, enter_out};
constexpr Shape crossing[] = {
    enter_out, enter_out, enter_out, enter_out, enter_out, enter_out, enter_out, changing(enter_out, 2), enter_out};
constexpr Shape metro[] = {
    numbered, changing(numbered, 2), numbered, numbered, numbered, numbered, numbered, numbered, numbered, numbered,
    numbered, numbered, numbered, numbered, {"idle", {"1", "3", "2"}}};
constexpr Shape new_year[] = {enter_out, changing(enter_out, 2), enter_out, enter_out, enter_out};
// clang-format on

constexpr Building buildings[] = {{0, railway},  {1, wizard}, {2, western},  {3, children}, {4, orient_express},
                                  {5, crossing}, {6, metro},  {7, new_year}, {16, new_year}};

/// The one stage that changes its loop twice: the second change, which no clip asks for.
struct SecondChange {
  int building;
  int stage;
  std::string_view idle;
  int action;
};
constexpr SecondChange second_change{4, 5, "idle_3", 3};

const Shape* shape_of(int building, int stage) {
  const auto* found = std::ranges::find(buildings, building, &Building::number);
  if (found == std::end(buildings) || stage < 0 || stage >= std::ssize(found->stages)) return nullptr;
  return &found->stages[static_cast<std::size_t>(stage)];
}

std::string path(int building, int stage, std::string_view word) {
  return fmt::format("h{}/snd_building/h{}_action_{}", building, stage + 1, word);
}

StationSound look_up(int building, int stage, int phase) {
  const Shape* shape = shape_of(building, stage);
  if (!shape) return {};
  if (phase == 0) return path(building, stage, shape->idle);
  if (phase == -1 && shape->changes_at > 0) return IdleChange{path(building, stage, "idle_2"), shape->changes_at};
  if (phase == -2 && building == second_change.building && stage == second_change.stage) {
    return IdleChange{path(building, stage, second_change.idle), second_change.action};
  }
  if (phase < 1 || phase > std::ssize(shape->actions)) return {};
  const std::string_view word = shape->actions[static_cast<std::size_t>(phase - 1)];
  return word.empty() ? StationSound{} : StationSound{path(building, stage, word)};
}

}  // namespace

StationSound get_snd_building_ext(World& world, bool safe, int phase) {
  const auto& record = world.state<TrainsData>();
  return get_snd_building_ext(world, safe, phase, record.curr_building, record.curr_stage);
}

StationSound get_snd_building_ext(World& world, bool safe, int phase, int building, int stage) {
  StationSound found = look_up(building, stage, phase);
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
  StationSound found = get_snd_building_ext(world, true, phase, building, stage);
  if (auto* text = std::get_if<std::string>(&found)) return std::move(*text);
  // An action beyond the table's goes on with the sound of the work in the middle of a clip.
  if (phase > last_fallback_phase) return station_sound_path(world, working_phase, building, stage);
  return std::nullopt;
}

std::optional<IdleChange> station_idle_change(World& world) {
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
