/*
 * Reads a save file into a map once, on construction, and answers every later read from memory. A
 * read can't fail: an absent key, or one that holds another type, gives the key's fallback.
 * Writing encodes the whole map again and replaces the file, with failures going to the journal.
 */
#include "core/saves/save_map.hpp"

#include <fmt/core.h>

#include <cmath>

#include "core/saves/save_format.hpp"

namespace wf {
namespace {

/// Leaves room for any sum that the game makes of a stored number.
constexpr double largest_whole = 1e9;

// Null both for an absent key and for a value of another type. The pointer leads into the map, so
// it must not be kept across a change to that entry.
template <class T>
const T* find_as(const SaveMap::Values& values, std::string_view name) {
  const auto found = values.find(name);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

SaveMap::SaveMap(const Platform& platform, std::string file) : platform_(platform), file_(std::move(file)) {
  // A file that does not exist is no damage: it leaves the map empty and `loaded_` false, with
  // nothing logged.
  if (!platform_.saves.exists(file_)) return;
  if (auto values = decode_save(platform_.saves.read(file_).value_or(""))) {
    values_ = std::move(*values);
    loaded_ = true;
  } else {
    // This must come before any `save`, which would write over the damaged file.
    keep_damaged_save(platform_, file_);
  }
}

bool SaveMap::get(SaveKey<bool> key) const {
  const bool* flag = find_as<bool>(values_, key.name);
  return flag ? *flag : key.fallback;
}

int SaveMap::get(SaveKey<int> key) const {
  const double* number = find_as<double>(values_, key.name);
  // The range is tested before the cast, which is undefined for a double that no `int` can hold.
  // NaN fails the test as well and gives the fallback. A fraction is cut off: 2.9 reads as 2.
  return number && std::abs(*number) <= largest_whole ? static_cast<int>(*number) : key.fallback;
}

double SaveMap::get(SaveKey<double> key) const {
  const double* number = find_as<double>(values_, key.name);
  return number ? *number : key.fallback;
}

std::string SaveMap::get(SaveKey<std::string_view> key) const {
  const std::string* text = find_as<std::string>(values_, key.name);
  return text ? *text : std::string(key.fallback);
}

void SaveMap::save() const { write_save(platform_, file_, encode_save(values_)); }

bool write_save(const Platform& platform, std::string_view file, std::string_view bytes) {
  const WriteResult written = platform.saves.write(file, bytes);
  if (!written) platform.journal.log(fmt::format("{} could not be saved: {}", file, written.error));
  return static_cast<bool>(written);
}

void keep_damaged_save(const Platform& platform, std::string_view file) {
  const WriteResult kept = platform.saves.keep_aside(file);
  platform.journal.log(kept ? fmt::format("{} is damaged and has been kept aside", file)
                            : fmt::format("{} is damaged and could not be kept aside: {}", file, kept.error));
}

}  // namespace wf
