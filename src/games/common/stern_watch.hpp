#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/world/instance.hpp"

namespace wf {

/// Tells when a boat that swims out to the right has left the view. A boat's stern is its bone "border_left"; a boat
/// drawn without one is watched by the bone nearest behind its middle, chosen once.
class SternWatch {
 public:
  /// `boat` is the boat's short name, "g13", whose stern is marked by another bone.
  explicit SternWatch(std::string boat) : boat_(std::move(boat)) {}

  /// Whether the boat's stern is beyond the right edge of `view`. Never, for a boat that has nothing to watch.
  bool beyond(const Instance& boat, double view_right);

 private:
  std::string boat_;
  std::optional<std::string> watched_;
  bool chosen_ = false;
};

}  // namespace wf
