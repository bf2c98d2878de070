#pragma once

#include <utility>

#include "engine/world/world.hpp"

namespace wf {

/// For whatever keeps pictures on the graphics card: tells, once, that the system has paused the game since the last
/// look, so that what may have been lost with the card's memory is made again.
class SystemPauseWatch {
 public:
  SystemPauseWatch() = default;
  /// Counts only the pauses after this moment.
  explicit SystemPauseWatch(const World& world) : seen_(world.system_pauses()) {}

  /// Whether the system has paused the game since the last call.
  bool resumed(const World& world) {
    const int pauses = world.system_pauses();
    return std::exchange(seen_, pauses) != pauses;
  }

 private:
  int seen_ = 0;
};

}  // namespace wf
