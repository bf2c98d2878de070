#include <gtest/gtest.h>

#include <stdexcept>

#include "games/fuelling/island/tanks.hpp"

namespace wf::fuelling {
namespace {

TEST(IslandBoatTanks, TheTableReadsBackAsItWasWritten) {
  const BoatTanks tanks{{"g1", {.tank = {429, 554}, .colour = color_darkblue, .presses = 3}},
                        {"g52", {.tank = {242.5, 454}, .colour = color_pink, .presses = 4}}};
  EXPECT_EQ(read_boat_tanks(write_boat_tanks(tanks)), tanks);
}

TEST(IslandBoatTanks, ADamagedTableSaysWhatIsWrong) {
  for (const char* text : {"", "[1, 2]", R"({"g1": {"tank": [1], "colour": "blue", "presses": 3}})",
                           R"({"g1": {"tank": [1, 2], "colour": "teal", "presses": 3}})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(read_boat_tanks(text), std::runtime_error);
  }
}

}  // namespace
}  // namespace wf::fuelling
