/*
 * Turns the tables' text into seams, crack edges and paint for a vehicle, and an edited vehicle
 * back into row lines. Constructing WeldingTables tries the row of every listed key and gathers
 * those that fail in `damaged`; the lookups then parse the text afresh on each call. Readers and
 * writers share row_start and paint_start, so both sides must change together. save_rows writes to
 * the folder only once all three new texts are ready.
 */
#include "games/workshop/welding/tables/tables.hpp"

#include <fmt/format.h>

#include "core/helpers/log.hpp"
#include "engine/world/world.hpp"
#include "games/workshop/welding/tables/table_file.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"

namespace wf::welding {
namespace {

// Each row holds three indexes into the palette, and color_combination picks the row by its
// number.
constexpr std::array<std::array<int, 3>, combinations> offers{
    {{0, 2, 3}, {2, 3, 4}, {0, 3, 4}, {0, 4, 2}, {2, 4, 0}, {3, 5, 1}}};
constexpr std::string_view row_start = "var mm = ";
constexpr std::string_view paint_start = "return ";

/// The numbers of a damage row, which holds six variants of `points` points each.
std::optional<std::vector<double>> damage_numbers(std::string_view row, std::size_t points) {
  // The list is looked for right behind the prefix, wherever that stands in the row, so the text
  // before it does not matter.
  const auto at = row.find(row_start);
  if (at == std::string_view::npos) return std::nullopt;
  const auto list = table_file::list_at(row.substr(at + row_start.size()));
  if (!list || list->items.size() != variants) return std::nullopt;
  for (const auto& variant : list->items) {
    // The shape is checked before flattening because damage() finds its values by position alone.
    // A variant with a point too few would shift all those after it. A bare number in place of a
    // variant has no items and fails here too.
    if (variant.items.size() != points) return std::nullopt;
    for (const auto& point : variant.items)
      if (!point.is_list || point.items.size() != 2 || point.items[0].is_list || point.items[1].is_list)
        return std::nullopt;
  }
  return list->flat();
}

// Gives one entry per variant, or none at all if a single one does not read.
std::optional<PaintRow> paint_numbers(std::string_view row) {
  const auto at = row.find(paint_start);
  if (at == std::string_view::npos) return std::nullopt;
  const auto list = table_file::list_at(row.substr(at + paint_start.size()));
  // More entries than variants are accepted and the rest ignored, since paint_row_line ends its
  // list with two extra zeros.
  if (!list || list->items.size() < variants) return std::nullopt;
  PaintRow paint;
  for (int i = 0; i < variants; ++i) {
    const auto& entry = list->items[static_cast<std::size_t>(i)];
    const auto values = entry.flat();
    if (!entry.is_list || (values.size() != 3 && values.size() != 4)) return std::nullopt;
    // Clamping comes before the cast, so 300 becomes 255 and -5 becomes 0; a fraction is cut off,
    // 12.7 giving 12.
    const auto channel = [](double value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0)); };
    // A fourth number is the combination; an entry of three numbers gets combination 0.
    paint[static_cast<std::size_t>(i)] = {{channel(values[0]), channel(values[1]), channel(values[2])},
                                          values.size() == 4 ? static_cast<int>(values[3]) : 0};
  }
  return paint;
}

// Writes variants, then points, then the x and y pair, the same nesting that damage_numbers
// checks: two variants of one point each give "[[[1,2]],[[3.5,4]]]".
std::string points_text(const auto& variants_points) {
  std::string text = "[";
  for (std::size_t v = 0; v < variants_points.size(); ++v) {
    if (v > 0) text += ',';
    text += '[';
    for (std::size_t p = 0; p < variants_points[v].size(); ++p) {
      if (p > 0) text += ',';
      const Vec2 point = variants_points[v][p];
      text += fmt::format("[{},{}]", table_file::number_text(point.x), table_file::number_text(point.y));
    }
    text += ']';
  }
  return text + "]";
}

std::optional<std::string> read_asset(World& world, std::string_view path) {
  auto text = world.platform().assets.read(path);
  if (!text) dlog(world, fmt::format("{} is missing", path));
  return text;
}

}  // namespace

// A number outside the table falls back to the first row. Number 2 picks {0, 3, 4} and so returns
// palette entries 0, 3 and 4, in that order.
std::array<Colour, 3> color_combination(int number) {
  const auto& offer = offers[number >= 0 && number < combinations ? static_cast<std::size_t>(number) : 0];
  return {palette[offer[0]], palette[offer[1]], palette[offer[2]]};
}

// A missing asset is logged by read_asset and does not stop the construction. The damaged rows are
// logged here because the other constructor has no world to log to.
WeldingTables::WeldingTables(World& world)
    : WeldingTables(read_asset(world, asset_tables.seams).value_or(""),
                    read_asset(world, asset_tables.cracks).value_or(""),
                    read_asset(world, asset_tables.paint).value_or("")) {
  if (!damaged.empty()) dlog(world, fmt::format("welding tables: rows that do not read: {}", damaged));
}

// Only reports: a row that does not read stays in its table, and the lookups reject it again when
// asked for it. The default line has no key and is not tried here.
WeldingTables::WeldingTables(std::string_view seams, std::string_view cracks, std::string_view paint)
    : seams_(seams), cracks_(cracks), paint_(paint) {
  const auto note = [this](std::string_view table, std::string_view key) {
    // Builds one line of text, such as "seams A, paint B" for two damaged rows with the keys A and
    // B.
    damaged += fmt::format("{}{} {}", damaged.empty() ? "" : ", ", table, key);
  };
  // A key's line may lack the colon that begins its row.
  const auto reads = [](std::string_view table, std::string_view key, auto numbers) {
    const auto row = table_file::find_row(table, key);
    return row && numbers(*row);
  };
  // A seam has 4 points for each variant and a crack outline 8; the same counts are used in
  // has_damage_row and damage().
  const auto seam = [](std::string_view row) { return damage_numbers(row, 4).has_value(); };
  const auto crack = [](std::string_view row) { return damage_numbers(row, 8).has_value(); };
  const auto colours = [](std::string_view row) { return paint_numbers(row).has_value(); };
  for (const auto& key : table_file::keys(seams_))
    if (!reads(seams_, key, seam)) note("seams", key);
  for (const auto& key : table_file::keys(cracks_))
    if (!reads(cracks_, key, crack)) note("cracks", key);
  for (const auto& key : table_file::keys(paint_))
    if (!reads(paint_, key, colours)) note("paint", key);
}

// None means either that the vehicle has no row or that its row does not read; there is no
// fallback to a default line here.
std::optional<PaintRow> WeldingTables::paint(std::string_view vehicle) const {
  const auto row = table_file::find_row(paint_, vehicle);
  return row ? paint_numbers(*row) : std::nullopt;
}

// Both rows must be present and readable, because damage() takes the seam and the crack from the
// same source.
bool WeldingTables::has_damage_row(std::string_view vehicle) const {
  const auto seam = table_file::find_row(seams_, vehicle);
  const auto crack = table_file::find_row(cracks_, vehicle);
  return seam && crack && damage_numbers(*seam, 4) && damage_numbers(*crack, 8);
}

DamageRow WeldingTables::damage(std::string_view vehicle) const {
  const auto row_of = [&](std::string_view table) {
    // If either of the vehicle's rows fails, both tables use their default line, so a vehicle's
    // own seam is never paired with the default crack.
    return has_damage_row(vehicle) ? table_file::find_row(table, vehicle) : table_file::find_default(table);
  };
  DamageRow row{};
  const auto seam = damage_numbers(row_of(seams_).value_or(""), 4);
  const auto crack = damage_numbers(row_of(cracks_).value_or(""), 8);
  // When either list does not read, the caller gets the value-initialised row and no error.
  if (!seam || !crack) return row;
  for (std::size_t v = 0; v < variants; ++v) {
    // A seam variant takes 8 numbers, 4 points of x and y: variant 2, point 3 lies at 2 * 8 + 3 *
    // 2 = 22 and 23. A crack variant takes 16, so its variant 1, point 5 lies at 26 and 27.
    for (std::size_t p = 0; p < 4; ++p) row[v].seam[p] = {(*seam)[v * 8 + p * 2], (*seam)[v * 8 + p * 2 + 1]};
    for (std::size_t p = 0; p < 8; ++p) row[v].edges[p] = {(*crack)[v * 16 + p * 2], (*crack)[v * 16 + p * 2 + 1]};
  }
  return row;
}

// The line has no line break at its end, as with_row expects. Coordinates are rounded to two
// decimals on the way, so 12.346 reads back as 12.35.
std::string seam_row_line(const EditedVehicle& vehicle) {
  std::array<std::array<Vec2, 4>, variants> points;
  for (std::size_t v = 0; v < variants; ++v) points[v] = vehicle.damage[v].seam;
  return fmt::format("\tcase \"{}\": {}{}; return variants(mm, 4);", vehicle.key, row_start, points_text(points));
}

std::string crack_row_line(const EditedVehicle& vehicle) {
  std::array<std::array<Vec2, 8>, variants> points;
  for (std::size_t v = 0; v < variants; ++v) points[v] = vehicle.damage[v].edges;
  return fmt::format("\tcase \"{}\": {}{}; return variants(mm, 8);", vehicle.key, row_start, points_text(points));
}

std::string paint_row_line(const EditedVehicle& vehicle) {
  std::string entries;
  for (const PaintEntry& entry : vehicle.paint)
    entries +=
        fmt::format("[{},{},{},{}],", entry.colour.red, entry.colour.green, entry.colour.blue, entry.combination);
  // Each entry ends with a comma, and item_at refuses a comma with nothing after it, so the
  // closing zeros keep the list readable.
  return fmt::format("\tcase \"{}\":  {}[{}0,0];", vehicle.key, paint_start, entries);
}

// Works in three passes, reading, building and writing, so a file that cannot be read or has no
// place for the row stops the save before anything is written.
SaveResult save_rows(WritableFolder& folder, const TablePaths& tables, const EditedVehicle& vehicle) {
  struct Change {
    std::string_view path;
    std::string row;
    std::string old_text;
    std::string new_text;
  };
  std::array<Change, 3> changes{Change{tables.seams, seam_row_line(vehicle)},
                                Change{tables.cracks, crack_row_line(vehicle)},
                                Change{tables.paint, paint_row_line(vehicle)}};
  for (Change& change : changes) {
    auto text = folder.read(change.path);
    if (!text) return {fmt::format("{} cannot be read; nothing was saved", change.path)};
    // The old text is kept until the end, both to build the new one and to put the file back if a
    // later write fails.
    change.old_text = std::move(*text);
  }
  for (Change& change : changes) {
    auto changed = table_file::with_row(change.old_text, vehicle.key, change.row);
    if (!changed)
      return {
          fmt::format("{} has neither a row for {} nor the marker line; nothing was saved", change.path, vehicle.key)};
    change.new_text = std::move(*changed);
  }
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const WriteResult written = folder.write(changes[i].path, changes[i].new_text);
    if (written) continue;
    std::string error = fmt::format("{} was not written: {}", changes[i].path, written.error);
    // Puts back the files written before the failed one: if the third write fails, the first two
    // get their old text again. A restore that fails is added to the error and the others are
    // still tried.
    for (std::size_t back = 0; back < i; ++back) {
      const WriteResult restored = folder.write(changes[back].path, changes[back].old_text);
      if (!restored) error += fmt::format("; {} could not be put back: {}", changes[back].path, restored.error);
    }
    return {error};
  }
  return {};
}

}  // namespace wf::welding
