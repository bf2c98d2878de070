#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace wf {

/// The answers of outside services, on their way to the game. None arrives inside the call that asked for it.
class Answers {
 public:
  /// The answer arrives at the start of a later frame: the next one, or `frames` from now.
  void post(std::function<void()> answer, int frames = 1);
  /// Starts a frame: runs the answers that are due, in the order of their posting.
  void deliver();
  /// How many have arrived in this frame.
  int delivered() const { return delivered_; }

 private:
  std::multimap<std::int64_t, std::function<void()>> waiting_;
  std::int64_t frame_ = 0;
  int delivered_ = 0;
};

}  // namespace wf
