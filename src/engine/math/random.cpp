/*
 * Steps a 64-bit state and maps its scrambled bits onto a range of reals or whole numbers.
 */
#include "engine/math/random.hpp"

#include "engine/math/real.hpp"

namespace wf {

// SplitMix64: a counter, scrambled.
std::uint64_t Random::next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

// The top 53 bits fill a double's precision exactly.
double Random::real(double low, double high) { return lerp(low, high, static_cast<double>(next() >> 11) * 0x1p-53); }

int Random::whole(int low, int high) {
  if (high < low) std::swap(low, high);
  // Counted in 64 bits, as the full int range would overflow.
  const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(next() % choices));
}

}  // namespace wf
