#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/colour.hpp"
#include "engine/math/geometry.hpp"

namespace wf {
class World;
class WritableFolder;
}  // namespace wf

/// What the welding stage knows of each vehicle that it can weld: where its crack lies, six ways, and in which colour
/// each is painted. The baker writes the three tables from the vehicles' drawings and rigs; the editor saves its rows
/// into tables of rows drawn by hand, which the baker takes in place of its own.
namespace wf::welding {

inline constexpr int variants = 6;

/// The paint colours, in the order in which the tables number them.
inline constexpr std::array<Colour, 6> palette{Colour{255, 206, 15}, Colour{224, 119, 44}, Colour{0, 122, 230},
                                               Colour{8, 166, 0},    Colour{232, 15, 37},  Colour{149, 111, 191}};
inline constexpr int combinations = 6;
/// The three colours offered for a combination number 0 to 5; combination 0 for any other.
std::array<Colour, 3> color_combination(int number);

/// One crack: the seam runs through four points, and at each the crack has two banks: edges 2k and 2k + 1 at seam
/// point k.
struct DamageVariant {
  std::array<Vec2, 4> seam;
  std::array<Vec2, 8> edges;
};
using DamageRow = std::array<DamageVariant, variants>;

/// The true colour of one variant, and the three colours offered for it.
struct PaintEntry {
  Colour colour;
  int combination = 0;
};
using PaintRow = std::array<PaintEntry, variants>;

/// The paint of a vehicle that has no row: a green that no bulb offers.
inline constexpr PaintEntry unpainted{Colour{0, 255, 0}, 1};

/// The tables' files: the baked ones that the game reads, and those of rows drawn by hand under the project's sources.
struct TablePaths {
  std::string_view seams, cracks, paint;
};
inline constexpr TablePaths asset_tables{"welding/seams.table", "welding/cracks.table", "welding/paint.table"};
inline constexpr TablePaths source_tables{"content/art/trains_game/welding/by_hand/seams.table",
                                          "content/art/trains_game/welding/by_hand/cracks.table",
                                          "content/art/trains_game/welding/by_hand/paint.table"};

/// The three tables as the game reads them: `world.state<WeldingTables>()`.
class WeldingTables {
 public:
  explicit WeldingTables(World& world);
  /// From the tables' texts; a row that does not read is left out and noted in `damaged`.
  WeldingTables(std::string_view seams, std::string_view cracks, std::string_view paint);

  /// The vehicle's paint row; none when it cannot be welded.
  std::optional<PaintRow> paint(std::string_view vehicle) const;
  /// Its cracks; a vehicle without a row gets the tables' default row.
  DamageRow damage(std::string_view vehicle) const;
  bool has_damage_row(std::string_view vehicle) const;

  /// The keys of rows that could not be read, with their table.
  std::string damaged;

 private:
  std::string seams_, cracks_, paint_;
};

/// A vehicle's rows as the editor has them.
struct EditedVehicle {
  std::string key;
  DamageRow damage;
  PaintRow paint;
};

/// The row lines that stand for the vehicle in each table.
std::string seam_row_line(const EditedVehicle& vehicle);
std::string crack_row_line(const EditedVehicle& vehicle);
std::string paint_row_line(const EditedVehicle& vehicle);

/// How a save went: empty when every table has the vehicle's new rows.
struct [[nodiscard]] SaveResult {
  std::string error;
  explicit operator bool() const { return error.empty(); }
};

/// Puts the vehicle's rows into the three tables under `folder`. All three are read and changed first: if one cannot
/// be read, or has neither the vehicle's row nor the marker, none is written. Each is written whole, and should a
/// later write fail, the ones already written are put back.
SaveResult save_rows(WritableFolder& folder, const TablePaths& tables, const EditedVehicle& vehicle);

}  // namespace wf::welding
