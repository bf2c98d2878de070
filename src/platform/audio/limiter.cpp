#include "platform/audio/limiter.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace wf {
namespace {

// The mix is turned down over this long before a peak: too short to be heard as a turn, long enough not to click.
constexpr double look_ahead_seconds = 0.0015;
constexpr double release_seconds = 0.1;
// A cut this small ends, rather than shrinking on through numbers that processors are slow at.
constexpr float inaudible_cut = 1e-6f;

}  // namespace

Limiter::Limiter(int rate)
    : delayed_(2 * std::max(1, static_cast<int>(std::lround(rate * look_ahead_seconds))), 0.0f),
      allowances_(delayed_.size() / 2, 1.0f),
      envelope_(allowances_.size(), 1.0f),
      kept_cut_(static_cast<float>(std::exp(-1 / (rate * release_seconds)))) {}

float Limiter::allowance(float left, float right) {
  const float peak = std::max(std::abs(left), std::abs(right));
  return peak > ceiling ? ceiling / peak : 1.0f;
}

void Limiter::process(std::span<float> samples) {
  const std::size_t length = allowances_.size();
  for (std::size_t at = 0; at + 1 < samples.size(); at += 2) {
    newest_ = (newest_ + 1) % length;
    allowances_[newest_] = allowance(samples[at], samples[at + 1]);
    delayed_[2 * newest_] = samples[at];
    delayed_[2 * newest_ + 1] = samples[at + 1];

    // The envelope is never above the least allowance of the pairs that wait, so its average over them, the gain of
    // the oldest, is at most that pair's own allowance. The clamp only catches the rounding of the average.
    const float least = *std::ranges::min_element(allowances_);
    cut_ = std::max(1 - least, cut_ < inaudible_cut ? 0 : cut_ * kept_cut_);
    envelope_[newest_] = 1 - cut_;
    const float gain = std::reduce(envelope_.begin(), envelope_.end()) / static_cast<float>(length);
    const std::size_t oldest = (newest_ + 1) % length;
    samples[at] = std::clamp(delayed_[2 * oldest] * gain, -ceiling, ceiling);
    samples[at + 1] = std::clamp(delayed_[2 * oldest + 1] * gain, -ceiling, ceiling);
  }
}

}  // namespace wf
