#pragma once

#include <string_view>

namespace wf {

class World;

/// Whether one dotted version comes after another, number by number. False when either is no version.
bool newer_version(std::string_view version, std::string_view than);

/// Making it notes the game's version in "ver.json", unless an earlier launch has.
struct Installation {
  explicit Installation(World& world);

  /// For analytics: "reinst" when the first launch on this device was of an older version, else "inst".
  std::string_view install_kind;
};

}  // namespace wf
