#pragma once

#include <functional>

namespace wf {

class World;

/// What the island's router and hands ask of the navigation game, which fills it in when it gives the world its
/// room. A question that nobody answers does nothing.
struct IslandNeighbours {
  /// The cabin's next hint comes after its usual wait.
  std::function<void(World&)> arm_cabin_hint;
  /// The cabin shows no more hints until it arms one again.
  std::function<void(World&)> cancel_cabin_hints;
};

}  // namespace wf
