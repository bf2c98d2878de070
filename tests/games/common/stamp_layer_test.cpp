#include <gtest/gtest.h>

#include "engine/graphics/studio.hpp"
#include "games/common/stamp_layer.hpp"

namespace wf {
namespace {

/// A layer that is drawn only over the squares about what was painted into it shows just what it shows drawn whole,
/// through all that can be done to it, and costs only those squares.
TEST(StampLayerTest, ALayerDrawnBySquaresLooksAsOneDrawnWhole) {
  constexpr Rect area{10, 10, 190, 90};
  const auto dab = [](int step) { return Rect::at({20.0 + 37 * step, 20.0 + 11 * step}, {14, 9}); };
  // In each step a dab is painted, one is rubbed out or set, and the layer is drawn over a grey ground.
  const auto play = [&](Studio& studio, StampLayer& layer, int steps) {
    Canvas& canvas = studio.graphics.canvas();
    for (int step = 0; step < steps; ++step) {
      const Rect reaches[] = {dab(step)};
      layer.paint(
          canvas,
          [&] {
            canvas.fill_ellipse(dab(step), {colours::blue, 0.8});
          },
          reaches);
      if (step == 2) layer.wipe(canvas, [&] { canvas.fill_circle(dab(1).centre(), 5, {}); });
      if (step == 3) layer.stamp(canvas, Rect::at({150, 60}, {12, 12}), 0.5);
    }
    studio.frame([&](Canvas& frame) {
      frame.fill({0, 0, 200, 100}, {colours::grey});
      layer.draw(frame, {.alpha = 0.9});
    });
    return studio.graphics.read_screen().pixels;
  };
  for (int steps = 1; steps <= 4; ++steps) {
    Studio whole(Rendering::each_frame);
    StampLayer plain(whole.graphics, area);
    Studio by_squares(Rendering::each_frame);
    StampLayer squared(by_squares.graphics, area, 16);
    EXPECT_EQ(play(by_squares, squared, steps), play(whole, plain, steps)) << steps << " steps";
  }

  // The first frame is drawn whole: the grey, and the squares about one dab, where the whole layer would add most of
  // the window again.
  Studio studio(Rendering::each_frame);
  StampLayer layer(studio.graphics, area, 16);
  play(studio, layer, 1);
  EXPECT_LT(studio.graphics.counts().drawn_over, 1.2);
}

}  // namespace
}  // namespace wf
