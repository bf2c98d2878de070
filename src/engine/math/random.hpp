#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace wf {

/// The run's random numbers. One seed gives one sequence on every machine and with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// Starts a new sequence that still follows from the run's seed.
  void reseed() { state_ = next(); }

  /// A real in [low, high).
  double real(double low, double high);
  /// A whole number from `low` to `high`, both included.
  int whole(int low, int high);
  bool chance(double probability) { return real(0, 1) < probability; }

  /// One element of a container that is not empty.
  template <class Items>
  auto pick(const Items& items) {
    return *std::next(std::begin(items), whole(0, static_cast<int>(std::size(items)) - 1));
  }

  template <class Items>
  void shuffle(Items&& items) {
    const auto first = std::begin(items);
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
      std::swap(first[last], first[whole(0, last)]);
    }
  }

  std::uint64_t state() const { return state_; }

 private:
  std::uint64_t next();

  std::uint64_t state_;
};

}  // namespace wf
