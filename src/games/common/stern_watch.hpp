#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/world/instance.hpp"

namespace wf {

/// Tells when a boat that swims out to the right has left the view. A boat's stern is its bone "border_left"; a boat
/// drawn without one is watched by the bone that its rig names for its stern, or else by the bone nearest behind its
/// middle, chosen once.
class SternWatch {
 public:
  /// `boat` is the boat's key, by which the island's catalogue knows it.
  explicit SternWatch(std::string boat) : boat_(std::move(boat)) {}

  /// Whether the boat's stern is beyond the right edge of `view`. Never, for a boat that has nothing to watch.
  bool beyond(const Instance& boat, double view_right);

 private:
  std::string boat_;
  std::optional<std::string> watched_;
  bool chosen_ = false;
};

}  // namespace wf
