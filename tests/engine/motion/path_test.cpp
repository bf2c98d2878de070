/*
 * Checks journeys along paths, and curves, against lengths and points worked out by hand.
 */
#include "engine/motion/path.hpp"

#include <gtest/gtest.h>

#include <array>

#include "engine/motion/curve.hpp"

namespace wf {
namespace {

int frames_to_arrive(Journey& journey) {
  // Starts at 1 so that the arriving step counts. A journey that never arrives would loop forever.
  int frames = 1;
  while (!journey.advance()) ++frames;
  return frames;
}

TEST(Path, AJourneyKeepsItsPaceInEitherDirection) {
  const Path corner = Path::through(std::array<Vec2, 3>{{{0, 0}, {60, 0}, {60, 40}}});
  Journey back(corner, -10);
  EXPECT_EQ(back.position(), (Vec2{60, 40}));
  EXPECT_EQ(frames_to_arrive(back), 10);
  EXPECT_EQ(back.position(), (Vec2{0, 0}));

  // The points slow the pace to a tenth: 14 a frame over 280 takes 20 frames.
  Journey slow(Path({{{0, 0}, 0.1}, {{280, 0}, 0.1}}), 140);
  EXPECT_EQ(frames_to_arrive(slow), 20);

  // The nearest point is (60, 20), which is 80 along a path of 100.
  EXPECT_DOUBLE_EQ(corner.progress_near({90, 20}), 0.8);
}

TEST(Path, ASmoothOneCutsTheCornerAndKeepsItsEnds) {
  const Path path = Path::smooth(std::array<Vec2, 3>{{{0, 0}, {100, 0}, {100, 100}}}).starting_at({10, 10});
  EXPECT_EQ(path.at(0).pos, (Vec2{10, 10}));
  EXPECT_EQ(path.at(1).pos, (Vec2{110, 110}));
  // Before the shift by 10 the middle is (75, 25), well inside the corner at (100, 0).
  EXPECT_LT(distance(path.at(0.5).pos, {85, 35}), 0.01);
}

TEST(Curve, PassesThroughItsPointsAndHoldsBeyondThem) {
  const Curve hill(Curve::Kind::smooth, {{0, 0}, {0.5, 4}, {1, 0}});
  EXPECT_DOUBLE_EQ(hill(0.5), 4);
  // A straight line would give exactly 2 here.
  EXPECT_GT(hill(0.25), 2);
  EXPECT_NEAR(hill(0.499), hill(0.501), 1e-9);
  EXPECT_EQ(hill(2), 0);
}

}  // namespace
}  // namespace wf
