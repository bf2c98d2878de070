/*
 * Loads three JSON tables of points when it is built, answers lookups from memory, and lets one
 * point be moved. A move changes the copy in memory and then writes that whole table out from it,
 * so lookups show the new place even if the write fails. The values of LayoutTable index both
 * table_files and tables_, so these must keep one order.
 */
#include "interface/dialogs/layout.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/helpers/log.hpp"
#include "platform/files/parse_json.hpp"

namespace wf {
namespace {

constexpr std::array table_files{"UI/dlg/get_btn_pos.json", "UI/dlg/get_text_pos.json", "UI/dlg/get_pic_pos.json"};
constexpr std::string_view source_folder = "content/data/";

std::vector<Vec2> read_table(const Platform& platform, std::string_view file) {
  std::vector<Vec2> rows;
  // A JSON fault is noted and goes no further. Rows read before it are kept, so a table may come
  // back short or empty.
  try {
    for (const auto& row : parse_json(platform.assets.read(file).value_or(""))) {
      rows.push_back({row.at(0).get<double>(), row.at(1).get<double>()});
    }
  } catch (const nlohmann::json::exception& fault) {
    platform.journal.note(Happening::Type::missing, file, fault.what());
  }
  return rows;
}

// Trailing zeros are dropped: {12, 3.5} becomes "  [12, 3.5]".
std::string line_of(Vec2 row) { return fmt::format("  [{:g}, {:g}]", row.x, row.y); }

}  // namespace

DialogLayout::DialogLayout(World& world) : world_(world) {
  std::ranges::transform(table_files, tables_.begin(), [&](auto file) { return read_table(world.platform(), file); });
}

std::optional<Vec2> DialogLayout::position(LayoutRow row) const {
  const auto& rows = tables_.at(static_cast<std::size_t>(row.table));
  if (row.ind < 0 || row.ind >= std::ssize(rows)) return std::nullopt;
  return rows[static_cast<std::size_t>(row.ind)];
}

void DialogLayout::rewrite(LayoutRow row, Vec2 place) {
  WritableFolder* project = world_.platform().project;
  // Nothing changes, in memory or on disk, unless the row exists and there is a project to write
  // to.
  if (!project || !position(row)) return;
  const auto table = static_cast<std::size_t>(row.table);
  tables_.at(table).at(static_cast<std::size_t>(row.ind)) = place;

  std::vector<std::string> lines;
  std::ranges::transform(tables_.at(table), std::back_inserter(lines), line_of);
  const WriteResult written = project->write(std::string(source_folder) + table_files.at(table),
                                             fmt::format("[\n{}\n]\n", fmt::join(lines, ",\n")));
  sd(world_, written ? "save: " + line_of(place) : written.error);
}

}  // namespace wf
