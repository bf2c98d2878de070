#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace wf {

/// Holds the peaks of a stereo mix at a ceiling, however much plays at once. Where the mix would go over, it is turned
/// down smoothly in the moment before, and back up over a tenth of a second after; what stays under passes unchanged,
/// a moment late.
class Limiter {
 public:
  static constexpr float ceiling = 0.891f;  ///< -1 dBFS

  explicit Limiter(int rate);

  /// Limits interleaved left and right samples in place.
  void process(std::span<float> samples);

 private:
  /// The gain that sample pair needs to stay under the ceiling.
  static float allowance(float left, float right);

  std::vector<float> delayed_;     ///< the last pairs that came in, interleaved
  std::vector<float> allowances_;  ///< of the same pairs
  std::vector<float> envelope_;    ///< the gains meant for them, each at most the least allowance around it
  std::size_t newest_ = 0;
  float kept_cut_;  ///< how much of the cut below full gain is left after a pair
  float cut_ = 0;
};

}  // namespace wf
