/*
 * Callbacks wait in a multimap keyed by the frame they are due, and each leaves it before running,
 * so it may post more.
 */
#include "platform/device/answers.hpp"

#include <algorithm>
#include <utility>

namespace wf {

void Answers::post(std::function<void()> answer, int frames) {
  // At least one frame ahead, so an answer posted while `deliver` runs waits for the next call.
  waiting_.emplace(frame_ + std::max(frames, 1), std::move(answer));
}

void Answers::deliver() {
  ++frame_;
  delivered_ = 0;
  while (!waiting_.empty() && waiting_.begin()->first <= frame_) {
    const auto due = waiting_.extract(waiting_.begin());
    ++delivered_;
    due.mapped()();
  }
}

}  // namespace wf
