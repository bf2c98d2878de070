#include <fstream>
#include <sstream>
#include <vector>

#include "fuzz/fuzz.hpp"
#include "games/workshop/welding/tables/table_file.hpp"
#include "games/workshop/welding/tables/tables.hpp"

namespace {

/// A table as the last bake wrote it.
std::string table_text(std::string_view file) {
  std::stringstream text;
  text << std::ifstream("build/assets/" + std::string(file)).rdbuf();
  return text.str();
}

}  // namespace

/// The input is tried as each of the three welding tables beside the other two as they are: every row is looked up,
/// and a row put in by the editor's way must be found again as it was written.
void wf::fuzz::try_input(std::string_view bytes) {
  using namespace welding;
  static const std::string seams = table_text(asset_tables.seams), cracks = table_text(asset_tables.cracks),
                           paint = table_text(asset_tables.paint);
  static const std::vector<std::string> baked_keys = table_file::keys(paint);
  for (int which = 0; which < 3; ++which) {
    const WeldingTables tables(which == 0 ? bytes : seams, which == 1 ? bytes : cracks, which == 2 ? bytes : paint);
    for (const std::string& key : table_file::keys(bytes)) {
      (void)tables.paint(key);
      (void)tables.damage(key);
      constexpr std::string_view numbers = " [1, [2, 3.5]]";
      const std::string row = "\tcase \"" + key + "\":" + std::string(numbers);
      const auto changed = table_file::with_row(bytes, key, row);
      if (!changed) {
        insist(!table_file::find_row(bytes, key));
        continue;
      }
      insist(table_file::find_row(*changed, key) == numbers);
    }
    for (const std::string& key : baked_keys) (void)tables.damage(key);
  }
}
