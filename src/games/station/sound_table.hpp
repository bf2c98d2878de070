#pragma once

#include <optional>
#include <string>
#include <variant>

namespace wf {

class World;

}  // namespace wf

/// What a station's clip sounds like, stage by stage: a sound with each action, an idle loop for the rests between
/// them that some stages change part-way, and the voice that opens the stage. Paths lie below "trains_game/sounds/"
/// and have no extension.
namespace wf::station {

/// From the rest after that action on, the idle loop is another.
struct IdleChange {
  std::string path;
  int action = 0;
  bool operator==(const IdleChange&) const = default;
};

/// Phase 0 is the idle loop, 1 and on the actions' sounds, and -1 and -2 the changes of the idle loop.
using StationSound = std::variant<std::monostate, std::string, IdleChange>;

/// The sound of a phase of a stage, by default the record's. A phase that the table lacks gives, when `safe`, the
/// first station's idle for phases 0 to 4 and its first change for phase -1, and nothing otherwise.
StationSound get_snd_building_ext(World& world, bool safe, int phase);
StationSound get_snd_building_ext(World& world, bool safe, int phase, int building, int stage);
/// The same, where the caller needs a path: an action beyond the table's has the sound of the second, and a phase
/// that has no path gives none.
std::optional<std::string> station_sound_path(World& world, int phase);
std::optional<std::string> station_sound_path(World& world, int phase, int building, int stage);
/// The change of the idle loop that the record's stage makes, if it makes one.
std::optional<IdleChange> station_idle_change(World& world);

/// The opening line of a stage, below "lets_build/", as the railway's voices name it; none outside their table.
std::optional<std::string> get_name_voice_buildstart(int building, int stage);
std::optional<std::string> get_name_voice_buildstart(World& world);

}  // namespace wf::station
