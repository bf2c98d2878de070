#pragma once

#include <array>
#include <functional>

namespace wf::police {

/// What the road brings after a countdown of its own, counted in pieces laid.
enum class Coming { bridge, tunnel, platform, robber, flash, scooter, ramp, junk, fence };

/// The lengths that a countdown is set to: `low` alone when the two are equal, or else one drawn between them. A
/// `most` above 0 marks junk's lengths, which the level and the robbers shorten, never beyond it.
struct Lengths {
  int low = 0;
  int high = 0;
  int most = 0;
};

struct Countdown {
  Coming what;
  Lengths first;  ///< at the start of a race
  Lengths again;  ///< each time it has brought its thing
};

/// Every countdown, in the order in which they count.
inline constexpr std::array<Countdown, 9> countdowns{{
    {Coming::bridge, {20, 20}, {20, 40}},
    {Coming::tunnel, {30, 30}, {20, 60}},
    {Coming::platform, {50, 50}, {20, 60}},
    {Coming::robber, {30, 60}, {30, 60}},
    {Coming::flash, {10, 10}, {15, 15}},
    {Coming::scooter, {20, 40}, {20, 40}},
    {Coming::ramp, {15, 25}, {15, 25}},
    {Coming::junk, {1, 1}, {2, 6, 10}},
    {Coming::fence, {9, 9}, {8, 13, 40}},
}};

/// When the road brings what: one countdown for each thing of the table.
class Schedule {
 public:
  /// Draws a length between `low` and `high`; it is never asked for a single length.
  using Draw = std::function<int(const Lengths&)>;

  /// Every countdown at its first length, drawn in the table's order.
  void begin(const Draw& draw);
  /// One more piece was laid: each countdown that `may_count` lets run counts one down, in the table's order. One
  /// that reaches zero asks `comes` to bring its thing. Brought, it starts again at a new length; refused, it stays
  /// at zero and counts no more.
  void count(const std::function<bool(Coming)>& may_count, const std::function<bool(Coming)>& comes, const Draw& draw);
  int left(Coming what) const { return left_.at(static_cast<std::size_t>(what)); }

 private:
  std::array<int, countdowns.size()> left_{};
};

}  // namespace wf::police
