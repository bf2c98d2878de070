/*
 * Checks masks, the solid parts of sprites and figures, against known shapes and against real
 * rendering. A mask is taken from a sprite or a posed figure, paired with a placement to make a
 * shape, and then asked about points, boxes, circles, segments and other shapes. Only the last
 * test opens a drawing context; it compares a mask with the screen pixel by pixel.
 */
#include <limits>

#include "engine/graphics/studio.hpp"

namespace wf {
namespace {

TEST(MaskTest, FollowsThresholdFrameAndOriginAndOutlivesItsSprite) {
  Studio studio;
  // Two frames of 10 by 4; alpha rises from column to column.
  OwnedSprite ramp = studio.picture(png({20, 4}, [](int x, int) { return Rgba{0, 0, 0, std::uint8_t(10 * x)}; }), 2);
  EXPECT_EQ(Mask::of(ramp.get()).bounds(), (Rect{-4, -2, 5, 2}));
  // Alpha must exceed the threshold: frame 1 holds 100 to 190, so above 150 only its last four
  // columns stay, x 1 to 5 from the middle. Frame 0 peaks at 90, so a threshold of 90 leaves
  // nothing.
  EXPECT_EQ(Mask::of(Figure(ramp.get(), {}, 1), 150).bounds(), (Rect{1, -2, 5, 2}));
  EXPECT_TRUE(Mask::of(ramp.get(), 90).empty());
  ramp.get().set_origin({});
  const Mask mask = Mask::of(ramp.get());
  ramp.reset();
  EXPECT_EQ(mask.bounds(), (Rect{1, 0, 10, 4}));
  EXPECT_TRUE(mask.contains({1.5, 1}));
}

TEST(MaskTest, EveryTestSeesTheHoleOfAStretchedAndTurnedRing) {
  Studio studio;
  // The sprite is freed at the end of this statement; the mask keeps what it needs.
  const Mask mask = Mask::of(studio.picture(ring_png(40)).get());
  // Standing on end: the rim is 10 to 20 from the middle sideways, and 30 to 60 up and down.
  const Shape ring{mask, {{100, 100}, {-3, 1}, 90}};
  struct Case {
    Vec2 at;
    bool hit;
  };
  // The point (119, 157) lies inside the ring's bounding box, 80 to 120 by 40 to 160, but outside
  // its curve, so a test of bounds alone would fail here.
  for (const auto& [at, hit] : {Case{{100, 100}, false},
                                {{100, 120}, false},
                                {{115, 100}, true},
                                {{100, 50}, true},
                                {{119, 157}, false},
                                {{130, 100}, false}}) {
    SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
    EXPECT_EQ(ring.contains(at), hit);
    EXPECT_EQ(ring.overlaps(Rect::around(at, {4, 4})), hit);
    EXPECT_EQ(ring.overlaps_circle(at, 2), hit);
    EXPECT_EQ(ring.overlaps_segment(at - both(2), at + both(2)), hit);
    // Both small shapes reach 2 from their middle, like the box and circle above, so one expected
    // answer serves them all. Overlap is asked both ways round because it must not depend on the
    // order.
    for (const Shape& small : {Shape{mask, {at, both(0.1), 30}}, Shape{Mask::ellipse({-2, -2, 2, 2}), {at}}}) {
      EXPECT_EQ(ring.overlaps(small), hit);
      EXPECT_EQ(small.overlaps(ring), hit);
    }
  }
  EXPECT_TRUE(ring.overlaps_segment({0, 100}, {200, 100}));
  EXPECT_TRUE(ring.overlaps(Rect{0, 0, 200, 200}));
  EXPECT_TRUE(ring.overlaps_circle({100, 100}, 11));
  // The hole is 10 from middle to rim at its narrowest, so a radius of 9 fits inside it and 11
  // does not.
  EXPECT_FALSE(ring.overlaps_circle({100, 100}, 9));
}

TEST(MaskTest, AbsurdPlacementsNeitherCrashNorHang) {
  Studio studio;
  const OwnedSprite crane = studio.graphics.load_skeleton("crane.json");
  const Shape sane{Mask::of(crane.get())};
  const double infinity = std::numeric_limits<double>::infinity();
  for (const double value : {std::nan(""), infinity, -1e300, 1e12, 0.0}) {
    // The value stands in turn as position, scale and angle, and below also as the frame.
    for (const Placement& placement : {Placement{both(value)}, {{}, both(value)}, {{}, both(1), value}}) {
      const Shape shape{Mask::of(Figure(crane.get(), "lift", value), 0, placement), placement};
      const bool hit = shape.overlaps(sane) || sane.overlaps(shape) || shape.contains({}) ||
                       sane.overlaps_circle(both(value), 1) || sane.overlaps_segment(both(value), {0, value});
      // Finite values may hit or miss, and need only return; one that is infinite or not a number
      // must hit nothing.
      EXPECT_TRUE(std::isfinite(value) || !hit);
    }
  }
}

TEST(MaskTest, AgreesWithThePictureOfAPose) {
  Studio studio(Rendering::on_demand);
  const OwnedSprite crane = studio.graphics.load_skeleton("crane.json");
  // Ink that reaches a turned picture's very edge is drawn with a soft fringe, which masks leave out.
  const OwnedSprite disc = studio.picture(png({25, 25}, [](int x, int y) {
    // The limit of 11 around pixel 12 leaves two clear columns and rows at each edge.
    return length({x - 12.0, y - 12.0}) < 11 ? white_pixel : clear_pixel;
  }));
  Figure figure(crane.get(), "lift", 2);
  figure.set_attachment("mast", disc.get());
  figure.set_slot_colour("arm", colours::white, 0.8);
  const Placement placement{{120.3, 60}, {-1.5, 1.25}, 10};
  studio.frame([&](Canvas& canvas) { canvas.draw(figure, placement.pos, {placement.scale, placement.angle}); });

  constexpr int threshold = 80;
  const Mask mask = Mask::of(figure, threshold, placement);
  const Image screen = studio.graphics.read_screen();
  int solid = 0;
  for (int y = 0; y < screen.size.height; ++y) {
    for (int x = 0; x < screen.size.width; ++x) {
      const int alpha = screen.at(x, y)[0];  // white over black
      // Blending and the mask may round differently, so pixels within 3 levels of the threshold
      // are not judged.
      if (std::abs(alpha - threshold) <= 3) continue;
      ASSERT_EQ(mask.contains({x + 0.5, y + 0.5}), alpha > threshold) << x << ", " << y;
      solid += alpha > threshold;
    }
  }
  // Keeps a blank screen with an empty mask from passing. The disc and the bar cover roughly 1,460
  // pixels at this scale.
  EXPECT_GT(solid, 1000);
}

}  // namespace
}  // namespace wf
