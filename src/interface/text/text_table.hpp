#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace wf {

class World;

/// The few words that the game has for grown-ups, in every language that it speaks.
class TextTable {
 public:
  explicit TextTable(World& world);

  /// A language that the table lacks gets English; a key that it lacks is given back as it is.
  std::string lookup(std::string_view language, std::string_view key) const;

 private:
  using Column = std::map<std::string, std::string, std::less<>>;

  std::map<std::string, Column, std::less<>> columns_;
};

/// The text of that key in the current language: `loc_text(world, "privacy_policy")`.
std::string loc_text(World& world, std::string_view key);

}  // namespace wf
