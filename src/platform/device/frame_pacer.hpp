#pragma once

#include <algorithm>
#include <chrono>

namespace wf {

/// Keeps frames evenly spaced. Time lost to a stall stays lost: the game never races to catch up.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  /// When the next frame should start, given that one of that many seconds has just been finished.
  Clock::time_point next_start(Clock::time_point now, double seconds) {
    const auto length = std::chrono::round<Clock::duration>(std::chrono::duration<double>(seconds));
    return start_ = std::max(start_ + length, now);
  }

 private:
  Clock::time_point start_;
};

}  // namespace wf
