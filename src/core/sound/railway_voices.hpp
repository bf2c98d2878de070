#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The names of the railway's voices, below each language's voice folder, and the tables that choose them: the
/// opening line of each game by its code and the vehicle's number, the praise, the start voice of each station stage
/// and of each warehouse stage. `every_railway_voice` lists all that these tables and the games can ask for, so that
/// the voice table can be held to it.
namespace wf {

class World;

/// How a game opens: which line, and from which variants it picks one at random.
struct OpeningWords {
  std::string_view stem;  ///< "lets/ph_lets_fuel", followed by the vehicle's number, "_" and the variant
  std::span<const int> variants;
  bool station = false;  ///< the line of the station stage instead: "lets_build/" and `station_start_voice`
};

/// The codes are 0 assemble, 1 fuel, 2 load, 3 wash, 4 the station, 5 mend, and 10, 12, 13, 14 and 111 for the same
/// in the games' first runs, which wait for the line. None for any other code.
std::optional<OpeningWords> opening_line(int code);
/// Every code that has a line.
std::span<const int> opening_codes();
/// The number that a vehicle's lines speak of: its own, or the one that its rig gives as "voice.number" (the
/// locomotives 22 and 30 have the lines of 16). None for a final train.
std::optional<int> spoken_vehicle_number(World& world, std::string_view vehicle);
/// "lets/ph_lets_fuel16_2", for the number that the vehicle is spoken of by.
std::string opening_voice(const OpeningWords& line, int vehicle_number, int variant);

/// "inspiration/gc_inspiration_" and 1 to `praise_count`.
inline constexpr int praise_count = 10;
std::string praise_voice(int number);

/// The start voice of a station stage, to be played below "lets_build/"; none outside the table.
std::optional<std::string_view> station_start_voice(int building, int stage);

/// The start voice of a warehouse stage: the stem, followed by one of the endings at random.
struct WarehouseLine {
  std::string_view stem;
  std::span<const std::string_view> endings;
};
std::optional<WarehouseLine> warehouse_start_voice(int building, int stage);

/// What the games say by name: the driver's, the water station's, the tutors' and the hints' lines.
std::span<const std::string_view> game_voices();

/// Every name above, for every building, stage and vehicle of the railway, each once and sorted.
std::vector<std::string> every_railway_voice(World& world);

}  // namespace wf
