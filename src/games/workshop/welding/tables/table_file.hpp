#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wf::welding {

/// The welding tables are text files of row lines. Each row stands whole on one line that begins with a tab and
/// `case "KEY":`; a marker line, a tab and `//jepa`, stands after the last row. The editor rewrites a row by
/// replacing its line, or inserts a new one before the marker. A table of cracks may also have a `default:` line, the
/// row of every key that has none; the editor leaves it alone.
namespace table_file {

inline constexpr std::string_view marker = "\t//jepa";

/// The text after `case "KEY":` on the key's row line; none when the table has no such row.
std::optional<std::string_view> find_row(std::string_view table, std::string_view key);
/// The text after `default:` on the table's default line; none when it has none.
std::optional<std::string_view> find_default(std::string_view table);
/// Every key of the table, in order.
std::vector<std::string> keys(std::string_view table);

/// The table with `row` (a whole line without its end) in place of the key's row line, or before the marker when
/// there is none. None when the table has neither.
std::optional<std::string> with_row(std::string_view table, std::string_view key, std::string_view row);

/// A number, or a bracketed list of them and of further lists.
struct Item {
  double number = 0;
  std::vector<Item> items;
  bool is_list = false;

  /// Every number within, in order.
  std::vector<double> flat() const;
};
/// The bracketed list at the start of the text, such as "[[1,2],[3.5,4]]"; none when it does not start with one.
std::optional<Item> list_at(std::string_view text);

/// As a row writes a number: whole values without a point, others to two decimals.
std::string number_text(double value);

}  // namespace table_file
}  // namespace wf::welding
