/*
 * Counts frames down for an owner, which learns of the timer on construction, and runs the action
 * at zero.
 */
#include "engine/world/timer.hpp"

#include "engine/world/world.hpp"

namespace wf {

Timer::Timer(Instance* owner, std::function<void()> action) : owner_(*owner), action_(std::move(action)) {
  owner_.timers_.push_back(this);
}

void Timer::start(int frames) {
  remaining_ = std::max(frames, 0);
  started_in_frame_ = owner_.world().frame();
}

void Timer::tick() {
  // The starting frame doesn't count: start(3) in frame 10 fires in frame 13.
  if (!running() || started_in_frame_ == owner_.world().frame()) return;
  // The count is already 0 when the action runs, so the action may start the timer again.
  if (--remaining_ == 0 && action_) action_();
}

}  // namespace wf
