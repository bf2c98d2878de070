/*
 * Finds, reads and replaces row lines in a table by searching its text, without interpreting the
 * code around them. find_row and find_default return views into the caller's table, so that text
 * must outlive them, while with_row builds a new string. A recursive parser, entered through
 * list_at, turns the bracketed list in a row into a tree of Item, and number_text formats numbers
 * for writing back.
 */
#include "games/workshop/welding/tables/table_file.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace wf::welding::table_file {
namespace {

std::string label(std::string_view key) { return fmt::format("\tcase \"{}\"", key); }

// A final line break opens no further line: "a\nb\n" and "a\nb" both give two lines. with_row
// therefore has to look at the table itself to know how it ended.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

// The colon is part of the search, so a key's line without it is not a row. With duplicate keys
// the first line wins, as in with_row.
std::optional<std::string_view> find_row(std::string_view table, std::string_view key) {
  const std::string wanted = label(key) + ":";
  for (const std::string_view line : lines_of(table)) {
    const auto at = line.find(wanted);
    if (at != std::string_view::npos) return line.substr(at + wanted.size());
  }
  return std::nullopt;
}

std::optional<std::string_view> find_default(std::string_view table) {
  constexpr std::string_view wanted = "\tdefault:";
  for (const std::string_view line : lines_of(table)) {
    const auto at = line.find(wanted);
    if (at != std::string_view::npos) return line.substr(at + wanted.size());
  }
  return std::nullopt;
}

std::vector<std::string> keys(std::string_view table) {
  std::vector<std::string> found;
  for (const std::string_view line : lines_of(table)) {
    const auto at = line.find("\tcase \"");
    if (at == std::string_view::npos) continue;
    // Seven characters are the tab, `case`, the space and the opening quote. No colon is asked for
    // here, so a key may be listed for which find_row returns nothing.
    const auto start = at + 7;
    const auto end = line.find('"', start);
    if (end != std::string_view::npos) found.emplace_back(line.substr(start, end - start));
  }
  return found;
}

std::optional<std::string> with_row(std::string_view table, std::string_view key, std::string_view row) {
  std::vector<std::string_view> lines = lines_of(table);
  const std::string wanted = label(key) + ":";
  std::optional<std::size_t> row_at;
  std::optional<std::size_t> marker_at;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!row_at && lines[i].find(wanted) != std::string_view::npos) row_at = i;
    if (!marker_at && lines[i].find(marker) != std::string_view::npos) marker_at = i;
  }
  if (!row_at && !marker_at) return std::nullopt;
  std::string out;
  out.reserve(table.size() + row.size() + 16);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An empty row_at equals no index, so this branch is taken only when the key has a row.
    if (i == row_at) {
      out += row;
    } else if (!row_at && i == marker_at) {
      // The marker is written again after the new row, so that the next insertion still finds its
      // place.
      out += fmt::format("{}\n\n{}", row, marker);
    } else {
      out += lines[i];
    }
    if (i + 1 < lines.size() || table.ends_with('\n')) out += '\n';
  }
  return out;
}

std::vector<double> Item::flat() const {
  if (!is_list) return {number};
  std::vector<double> all;
  for (const Item& item : items) {
    const auto inner = item.flat();
    all.insert(all.end(), inner.begin(), inner.end());
  }
  return all;
}

namespace {

void skip_blanks(std::string_view& text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
}

// Takes the item off the front of `text`, so the caller goes on right behind it. After a failure
// `text` may be partly consumed.
std::optional<Item> item_at(std::string_view& text, int depth) {
  skip_blanks(text);
  if (text.empty()) return std::nullopt;
  Item item;
  if (text.front() != '[') {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), item.number);
    if (error != std::errc{}) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return item;
  }
  // Bounds the recursion: the outermost list has depth 0, so nine nested lists are read and a
  // tenth fails.
  if (depth > 8) return std::nullopt;
  item.is_list = true;
  text.remove_prefix(1);
  skip_blanks(text);
  if (!text.empty() && text.front() == ']') {
    text.remove_prefix(1);
    return item;
  }
  while (true) {
    // A comma must be followed by an item, so "[1,]" fails here.
    auto inner = item_at(text, depth + 1);
    if (!inner) return std::nullopt;
    item.items.push_back(std::move(*inner));
    skip_blanks(text);
    if (text.empty()) return std::nullopt;
    const char next = text.front();
    text.remove_prefix(1);
    if (next == ']') return item;
    if (next != ',') return std::nullopt;
  }
}

}  // namespace

// Whatever follows the closing bracket is ignored, which lets a row carry more code after its
// list.
std::optional<Item> list_at(std::string_view text) {
  skip_blanks(text);
  if (text.empty() || text.front() != '[') return std::nullopt;
  return item_at(text, 0);
}

std::string number_text(double value) {
  const double rounded = std::round(value * 100) / 100;
  // Whole values return here, so the loop below stops at a nonzero decimal and never reaches the
  // point: 2.5 goes from "2.50" to "2.5", and 1.999 is already "2".
  if (rounded == std::floor(rounded)) return fmt::format("{}", static_cast<long long>(rounded));
  std::string text = fmt::format("{:.2f}", rounded);
  while (text.ends_with('0')) text.pop_back();
  return text;
}

}  // namespace wf::welding::table_file
