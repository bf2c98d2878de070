#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "games/police/schedule.hpp"

namespace wf::police {
namespace {

using testing::ElementsAre;

/// Runs the schedule for that many pieces laid and gives, for each thing, the pieces after which it came. Every
/// drawn length is the shortest; `held` keeps a countdown from counting, and `refused` is never brought.
std::map<Coming, std::vector<int>> arrivals(int pieces, const std::function<bool(Coming, int)>& held = {},
                                            const std::function<bool(Coming)>& refused = {}) {
  const auto shortest = [](const Lengths& lengths) { return lengths.low; };
  Schedule schedule;
  schedule.begin(shortest);
  std::map<Coming, std::vector<int>> came;
  for (int piece = 1; piece <= pieces; ++piece) {
    schedule.count([&](Coming what) { return !held || !held(what, piece); },
                   [&](Coming what) {
                     if (refused && refused(what)) return false;
                     came[what].push_back(piece);
                     return true;
                   },
                   shortest);
  }
  return came;
}

TEST(Schedule, EachThingComesAfterItsFirstLengthAndThenAfterEachNext) {
  const auto came = arrivals(60);
  struct Expected {
    Coming what;
    std::vector<int> pieces;
  };
  for (const auto& [what, pieces] : {Expected{Coming::bridge, {20, 40, 60}},
                                     {Coming::tunnel, {30, 50}},
                                     {Coming::platform, {50}},
                                     {Coming::robber, {30, 60}},
                                     {Coming::flash, {10, 25, 40, 55}},
                                     {Coming::scooter, {20, 40, 60}},
                                     {Coming::ramp, {15, 30, 45, 60}},
                                     {Coming::fence, {9, 17, 25, 33, 41, 49, 57}}}) {
    EXPECT_EQ(came.at(what), pieces) << static_cast<int>(what);
  }
  EXPECT_EQ(came.at(Coming::junk).front(), 1);
  EXPECT_EQ(came.at(Coming::junk).size(), 30U);
}

TEST(Schedule, DrawsOnlyRangesFirstInTheTablesOrder) {
  std::vector<std::pair<int, int>> drawn;
  Schedule schedule;
  schedule.begin([&](const Lengths& lengths) {
    drawn.emplace_back(lengths.low, lengths.high);
    return lengths.high;
  });
  // The robber's, the scooter's and the ramp's.
  EXPECT_THAT(drawn, ElementsAre(std::pair{30, 60}, std::pair{20, 40}, std::pair{15, 25}));
  EXPECT_EQ(schedule.left(Coming::robber), 60);
  EXPECT_EQ(schedule.left(Coming::flash), 10);
}

TEST(Schedule, AHeldCountdownWaitsAndARefusedOneStopsForGood) {
  // The flash waits while one is still due, five pieces long.
  const auto held = arrivals(30, [](Coming what, int piece) { return what == Coming::flash && piece <= 5; });
  EXPECT_THAT(held.at(Coming::flash), ElementsAre(15, 30));
  // With as many robbers about as there may be, no robber comes, now or later.
  const auto refused = arrivals(200, {}, [](Coming what) { return what == Coming::robber; });
  EXPECT_FALSE(refused.contains(Coming::robber));
  EXPECT_EQ(refused.at(Coming::bridge).size(), 10U);
}

}  // namespace
}  // namespace wf::police
