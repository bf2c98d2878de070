#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/platform.hpp"

namespace wf {

/// A key of a save file, with what it reads as while absent or of the wrong type.
/// `T` is `bool`, `int`, `double` or `std::string_view`.
template <class T>
struct SaveKey {
  std::string_view name;
  T fallback{};
};

/// A small map of keys to numbers, flags and texts, in a file of its own that is read and written whole.
class SaveMap {
 public:
  using Value = std::variant<double, bool, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// Loads the file. A damaged one is kept aside under another name and counts as missing.
  SaveMap(const Platform& platform, std::string file);

  /// False when the file was missing or damaged.
  bool loaded() const { return loaded_; }
  bool has(std::string_view name) const { return values_.contains(name); }

  bool get(SaveKey<bool> key) const;
  int get(SaveKey<int> key) const;
  double get(SaveKey<double> key) const;
  std::string get(SaveKey<std::string_view> key) const;

  /// Changes the map alone; `save` writes it.
  template <class T>
  void set(SaveKey<T> key, std::type_identity_t<T> value) {
    values_.insert_or_assign(std::string(key.name), stored(value));
  }
  /// `set`, then `save`.
  template <class T>
  void store(SaveKey<T> key, std::type_identity_t<T> value) {
    set(key, value);
    save();
  }
  /// Gives each key that is absent its fallback.
  template <class... T>
  void complete(SaveKey<T>... keys) {
    (values_.try_emplace(std::string(keys.name), stored(keys.fallback)), ...);
  }

  /// A failed write is logged and leaves the old file whole.
  void save() const;

 private:
  static Value stored(bool value) { return value; }
  static Value stored(int value) { return static_cast<double>(value); }
  static Value stored(double value) { return value; }
  static Value stored(std::string_view value) { return std::string(value); }

  const Platform& platform_;
  std::string file_;
  Values values_;
  bool loaded_ = false;
};

// For the few records that have a format of their own.

/// Replaces a file of the save area. A failure is logged, and leaves the old file whole.
bool write_save(const Platform& platform, std::string_view file, std::string_view bytes);
/// Logs that a file cannot be understood, and renames it so that the next write does not destroy it.
void keep_damaged_save(const Platform& platform, std::string_view file);

}  // namespace wf
