#include "services/age_gate/wheel_motion.hpp"

namespace wf {
namespace {

constexpr double gearing = 2;
/// Pixels a frame, lost in each frame. So from the speed 2t the wheel stops in t frames, having gone t(t - 1).
constexpr double braking = 2;
constexpr double fastest_fling = 90;

}  // namespace

void WheelMotion::pull(double distance) {
  const bool against_an_end = distance < 0 ? offset_ <= 0 : offset_ >= max_offset_;
  speed_ = against_an_end ? 0 : distance * gearing;
}

void WheelMotion::roll() {
  speed_ = approach(speed_, 0, braking);
  if (!moving()) return;
  offset_ += speed_;
  if (offset_ > 0 && offset_ < max_offset_) return;
  offset_ = std::clamp(offset_, 0.0, max_offset_);
  speed_ = sign(speed_);
}

void WheelMotion::fling() {
  const double frames = std::trunc(std::clamp(speed_, -fastest_fling, fastest_fling) / braking);
  const double travel = (std::abs(frames) - 1) * frames;
  const bool leaves_its_row = round_to_int((offset_ + travel) / space) != row();
  leaves_its_row ? aim_at_a_row(travel, frames) : aim_at_a_row(0, 0);
}

void WheelMotion::tap(double below_middle) {
  const double wanted = std::round(below_middle / space) * space;
  double travel = 0;
  double frames = 0;
  for (; std::abs(travel) < std::abs(wanted); frames += sign(wanted)) travel += braking * frames;
  // From between two rows, the second aim may settle on the other one.
  aim_at_a_row(travel, frames);
  aim_at_a_row(travel, frames);
}

// Lengthens or shortens the coasting a frame at a time while that brings its end nearer to a row, and makes up the
// last few pixels with a jump.
void WheelMotion::aim_at_a_row(double travel, double frames) {
  double miss = std::fmod(offset_ + travel, space);
  if (miss > space / 2) miss -= space;
  const double side = sign(miss);
  const bool overshoots = side * frames > 0;

  double best_miss = space;
  double best_frames = frames;
  while (std::abs(best_miss) >= std::abs(miss) && best_miss != 0) {
    best_miss = miss;
    best_frames = frames;
    miss += overshoots ? -braking * (frames - side) : braking * frames;
    frames -= side;
  }
  offset_ -= best_miss;
  speed_ = braking * best_frames;
}

}  // namespace wf
