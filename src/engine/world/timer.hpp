#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace wf {

class Instance;

/// A countdown in frames, as a named field of its owner: `Timer idle_hint{this, &obj_crate::show_hint};`
/// It stands still while its room is kept.
class Timer {
 public:
  /// Without an action it is a plain wait, to be asked whether it is `running`.
  explicit Timer(Instance* owner, std::function<void()> action = {});
  template <class Owner, class Base>
  Timer(Owner* owner, void (Base::*method)()) : Timer(owner, [owner, method] { (owner->*method)(); }) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  /// Fires that many frames after this one; less than 1 stops it.
  void start(int frames);
  void stop() { remaining_ = 0; }
  bool running() const { return remaining_ > 0; }
  int remaining() const { return remaining_; }

 private:
  friend class Instance;
  void tick();

  Instance& owner_;
  std::function<void()> action_;
  int remaining_ = 0;
  std::int64_t started_in_frame_ = 0;
};

}  // namespace wf
