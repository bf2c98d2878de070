/*
 * Pictures, surfaces, shaders, meshes and particles are drawn through a Canvas, and the finished
 * window is read back pixel by pixel. A Studio supplies the graphics, a place for files and
 * frame(), which runs a drawing function as one frame; pixel() then reads the result. The tests
 * built on DrawingTest run under two renderings and must look the same in both. The later ones fix
 * one rendering, and several of them look at draw calls and texture bytes besides pixels. What a
 * canvas is told to do, such as a target, blend or shader, lasts as long as the scope object it
 * returned.
 */
#include "engine/graphics/particles.hpp"
#include "engine/graphics/studio.hpp"

namespace wf {
namespace {

// Each test gets a new Studio made with its rendering. The reference points into that Studio, so
// it has to be declared after it.
class DrawingTest : public testing::TestWithParam<Rendering> {
 protected:
  Studio studio{GetParam()};
  Graphics& graphics = studio.graphics;
};

INSTANTIATE_TEST_SUITE_P(Renderings, DrawingTest, testing::Values(Rendering::on_demand, Rendering::each_frame));

TEST_P(DrawingTest, EdgesNeitherDarkenNorBleedNorLeaveSeams) {
  const OwnedSprite ring = studio.picture(ring_png(16));
  // Two frames of 4 x 4 pixels side by side, white and then red. The white one is drawn, so red
  // seeping in from its neighbour would lower the green and blue.
  const OwnedSprite strip = studio.picture(png({8, 4}, [](int x, int) { return x < 4 ? white_pixel : red_pixel; }), 2);
  studio.frame([&](Canvas& canvas) {
    // The tiles meet at fractions of a pixel, at 32.3, 65.6 and so on, and seven of them reach
    // 232.1, past the right edge. A gap between two would let the black background through.
    for (int tile = 0; tile < 7; ++tile)
      canvas.draw_stretched(strip.get(), Rect::at({tile * 33.3 - 1, 0}, {33.3, 100}));
    canvas.draw(ring.get(), {100.3, 50}, {.scale = both(4.3), .angle = 20});
  });
  // Everything drawn should come out white, so the smallest byte of the whole window finds a seam,
  // a bleed or a dark rim wherever it is.
  EXPECT_EQ(std::ranges::min(graphics.read_screen().pixels), 255);
}

TEST_P(DrawingTest, ALargePictureLooksTheSameCutIntoPatches) {
  const OwnedSprite ring = studio.picture(ring_png(400));
  const auto drawn = [&](Blend blend) {
    studio.frame([&](Canvas& canvas) {
      const auto mode = canvas.blend(blend);
      canvas.draw(ring.get(), {190.4, 95.2}, {.scale = both(0.9)});
    });
    return graphics.read_screen().pixels;
  };
  // The two blends may round differently: a channel may be off by up to 2.
  EXPECT_TRUE(std::ranges::equal(drawn(Blend::normal), drawn(Blend::replace),
                                 [](int a, int b) { return std::abs(a - b) < 3; }));
}

TEST_P(DrawingTest, ADenseFrameUsesTheDoubledPicture) {
  // Put in place before the picture itself is loaded. The two files differ in colour to show which
  // one was used.
  studio.put("picture@2x.png", png({8, 8}, green_pixel));
  const OwnedSprite dot = studio.picture(png({4, 4}, red_pixel));
  const auto draw = [&](Canvas& canvas) { canvas.draw(dot.get(), {2, 2}); };
  studio.frame(draw);
  EXPECT_EQ(studio.pixel(3, 3), red_pixel);
  // This view is half as wide and high, so a unit covers two pixels. The dot, 0 to 4 in the room,
  // fills pixels 0 to 7: pixel 7 is its last and pixel 8 is background.
  studio.frame(draw, {0, 0, 100, 50});
  EXPECT_EQ(studio.pixel(7, 7), green_pixel);
  EXPECT_EQ(studio.pixel(8, 8), black_pixel);
}

TEST_P(DrawingTest, ACapturedFrameOutlastsItsSpritesAndSurfaces) {
  // With no frame drawn yet there is nothing to capture, and the result is empty.
  EXPECT_FALSE(graphics.capture_frame());
  OwnedSprite dot = studio.picture(png({10, 10}, red_pixel));
  Surface slate = graphics.make_surface({10, 10});
  // The target ends with this function, so what follows is drawn on the frame again.
  const auto paint_slate = [&](Colour colour) {
    const auto onto = graphics.canvas().target(slate);
    graphics.canvas().fill({0, 0, 10, 10}, {colour});
  };
  studio.frame([&](Canvas& canvas) {
    canvas.draw(dot.get(), {5, 5});
    // The slate changes between its two draws and once more after the frame. The capture must show
    // it as it was at each draw, green and then blue, and never the later white.
    paint_slate(colours::green);
    canvas.draw(slate, {10, 0});
    paint_slate(colours::blue);
    canvas.draw(slate, {20, 0});
  });
  dot.reset();
  paint_slate(colours::white);

  studio.frame([&](Canvas& canvas) {
    canvas.clear(colours::grey);
    // The capture is placed by its middle, so its top edge falls at 50 and its point 5, 5 is seen
    // at 5, 55. Its owner is gone at the end of this statement, before the frame is finished, and
    // the drawing must survive that.
    canvas.draw(graphics.capture_frame().get(), {100, 100});
  });
  EXPECT_EQ(studio.pixel(5, 55), red_pixel);
  EXPECT_EQ(studio.pixel(15, 55), green_pixel);
  EXPECT_EQ(studio.pixel(25, 55), blue_pixel);
}

TEST_P(DrawingTest, AKeptFrameIsDrawnAgainAsItWas) {
  EXPECT_FALSE(graphics.keep_frame());
  OwnedSprite dot = studio.picture(png({10, 10}, red_pixel));
  Surface slate = graphics.make_surface({10, 10});
  studio.frame([&](Canvas& canvas) {
    canvas.draw(dot.get(), {5, 5});
    {
      const auto onto = canvas.target(slate);
      canvas.fill({0, 0, 10, 10}, {colours::green});
    }
    canvas.draw(slate, {10, 0});
  });
  // Kept before the dot is released and the slate painted white, neither of which may show in it.
  const OwnedSprite kept = graphics.keep_frame();
  dot.reset();
  {
    const auto onto = graphics.canvas().target(slate);
    graphics.canvas().fill({0, 0, 10, 10}, {colours::white});
  }
  const std::int64_t textures_before = graphics.counts().texture_bytes;
  for (int again = 0; again < 2; ++again) {
    studio.frame([&](Canvas& canvas) {
      // Lies under the kept frame, whose own background should cover it; the red corner is drawn
      // afterwards and should stay on top.
      canvas.fill({100, 0, 200, 100}, {colours::blue});
      canvas.draw_again(kept.get());
      canvas.fill({190, 90, 200, 100}, {colours::red});
    });
    // The counts are looked at before the first pixel() of this round, as that reads the screen.
    // The three calls are the blue fill, the kept picture and the red fill.
    if (GetParam() == Rendering::each_frame && again == 0) {
      EXPECT_LE(graphics.counts().texture_bytes, textures_before) << "reading the screen renders it; this comes before";
      EXPECT_EQ(graphics.counts().draw_calls, 3) << "what the window showed is one picture, not its dot and slate";
    }
    EXPECT_EQ(studio.pixel(5, 5), red_pixel);
    EXPECT_EQ(studio.pixel(15, 5), green_pixel);
    EXPECT_EQ(studio.pixel(150, 50), black_pixel) << "the kept frame's own background";
    EXPECT_EQ(studio.pixel(195, 95), red_pixel) << "what is drawn after it";
  }
}

TEST_P(DrawingTest, ASurfaceKeepsEveryStrokeWithoutHoardingTextures) {
  Surface trail = graphics.make_surface({200, 10});
  for (double x = 0; x < 200; ++x) {
    studio.frame([&](Canvas& canvas) {
      {
        // The offset puts room height 40 at the surface's top row, so the stroke from 40 to 45
        // fills rows 0 to 4 and leaves row 7 clear. The scope closes before the surface itself is
        // drawn on the frame.
        const auto onto = canvas.target(trail, {0, 40});
        canvas.fill({x, 40, x + 1, 45}, {colours::green});
      }
      canvas.draw(trail, {});
    });
  }
  // A frame that waited too long for its pixels has had them made, and its texture waits for the next such frame.
  const int frame_bytes = Studio::size.width * Studio::size.height * Image::channels;
  // With four channels a frame of 200 x 100 takes 80,000 bytes and the trail 8,000, so the limit
  // is 104,000. A texture kept for each of the 200 strokes would take 1.6 million.
  EXPECT_LT(graphics.counts().texture_bytes, frame_bytes + 3 * 200 * 10 * Image::channels);
  for (const int x : {0, 77, 199}) EXPECT_EQ(studio.pixel(x, 2), green_pixel);
  EXPECT_EQ(studio.pixel(77, 7), black_pixel);
}

TEST_P(DrawingTest, ScopesDecideWhatBecomesOfASurface) {
  // Blue on the left half and clear on the right; then red on the top half and clear below. Shown over green.
  const OwnedSprite stamp = studio.picture(png({20, 20}, [](int, int y) { return y < 10 ? red_pixel : clear_pixel; }));
  struct Case {
    std::function<Canvas::Scope(Canvas&)> scope;
    std::array<Rgba, 3> both_under_over;
  };
  // Wraps a blend as a function, since the scope has to be opened later, once the surface is the
  // target.
  const auto blend = [](Blend mode) { return [mode](Canvas& canvas) { return canvas.blend(mode); }; };
  // The colours are for red on blue, blue alone and red alone; green means that the surface is
  // clear there. Replace, for one, writes the stamp's clear half too, so blue alone turns green.
  // Writing alpha without colour makes the empty part opaque but leaves it black. An alpha test at
  // 255 lets not even the opaque red through.
  const std::vector<Case> cases{
      {blend(Blend::normal), {red_pixel, blue_pixel, red_pixel}},
      {blend(Blend::add), {Rgba{255, 0, 255, 255}, blue_pixel, red_pixel}},
      {blend(Blend::multiply), {black_pixel, blue_pixel, green_pixel}},
      {blend(Blend::replace), {red_pixel, green_pixel, red_pixel}},
      {blend(Blend::keep), {blue_pixel, green_pixel, green_pixel}},
      {blend(Blend::erase), {green_pixel, blue_pixel, green_pixel}},
      {blend(Blend::atop), {red_pixel, blue_pixel, green_pixel}},
      {[](Canvas& canvas) { return canvas.alpha_test(255); }, {blue_pixel, blue_pixel, green_pixel}},
      {[](Canvas& canvas) { return canvas.write_only(false, true); }, {blue_pixel, blue_pixel, black_pixel}},
      {[](Canvas& canvas) {
         // Holds the stamp to the right half, where the surface is clear, so the blue on the left
         // stays as it was.
         return canvas.clip({10, 0, 20, 8});
       },
       {blue_pixel, blue_pixel, red_pixel}},
  };
  for (const Case& test : cases) {
    Surface surface = graphics.make_surface({20, 20});
    {
      Canvas& canvas = graphics.canvas();
      const auto onto = canvas.target(surface);
      canvas.fill({0, 0, 10, 20}, {colours::blue});
      // Named so that it lasts through the draw below; a temporary would end at once and the stamp
      // would be drawn plainly. The blue is filled before it opens and is not affected.
      const auto scope = test.scope(canvas);
      canvas.draw(stamp.get(), {10, 10});
    }
    studio.frame([&](Canvas& canvas) {
      canvas.clear(colours::green);
      // The copy starts at 4, 4 of the surface, so window pixels 1, 1 and 1, 11 and 11, 1 show
      // surface pixels 5, 5 and 5, 15 and 15, 5.
      canvas.draw(graphics.copy(surface, {4, 4, 20, 20}).get(), {});
    });
    EXPECT_EQ((std::array{studio.pixel(1, 1), studio.pixel(1, 11), studio.pixel(11, 1)}), test.both_under_over)
        << "case " << &test - cases.data();
  }
}

TEST_P(DrawingTest, AShaderMovesAMeshAndReadsItsUniforms) {
  studio.put("shaders/probe.vert", "uniform vec2 shift; void main() { v_room += shift; }");
  studio.put("shaders/probe.frag", R"(uniform sampler2D other; uniform float edge;
    void main() { frag_colour = v_room.x < edge ? texture(other, v_uv) : vec4(v_tint, 1.0); })");
  const OwnedSprite other = studio.picture(png({2, 2}, green_pixel));
  // Fully transparent, and the mesh starts left of the view. Neither may cause it to be skipped,
  // because the shader moves it into sight and sets its own alpha.
  const Paint unseen{colours::red, 0};
  const Mesh mesh(std::array{Vertex{{-50, 0}, {}, unseen}, Vertex{{-50, 10}, {}, unseen}, Vertex{{-30, 0}, {}, unseen},
                             Vertex{{-30, 10}, {}, unseen}});
  studio.frame([&](Canvas& canvas) {
    // The shift takes the mesh to x 100 to 120 and y 20 to 30. The edge at 110 is compared with
    // the moved position: 105 reads the other picture, 115 takes the red tint.
    const auto probe = canvas.shader("probe", {{"shift", Vec2{150, 20}}, {"edge", 110.0}, {"other", other.get()}});
    canvas.draw_mesh(mesh, {});
  });
  EXPECT_EQ(studio.pixel(105, 25), green_pixel);
  EXPECT_EQ(studio.pixel(115, 25), red_pixel);
}

TEST_P(DrawingTest, AShaderDrawnWithinARectangleTouchesNoPixelOutsideIt) {
  // It would paint every pixel, were it not for its rectangle, whose edges fall between pixels' centres.
  studio.put("shaders/within.frag",
             "#pragma drawn_within box\nuniform vec4 box; void main() { frag_colour = vec4(v_tint, 1.0); }");
  const Rect view{500, 500, 700, 600};
  // Seen from the view's corner this is 40.4 to 60.6 across and 10.6 to 30.4 down. A pixel counts
  // by its centre: column 40 (40.5) is in and 39 is out, row 10 (10.5) is out and 11 is in.
  const Rect box{540.4, 510.6, 560.6, 530.4};
  const auto paint = [&](Canvas& canvas) {
    const auto within = canvas.shader("within", {{"box", box}});
    canvas.fill(view, {colours::red});
  };
  struct Case {
    std::string_view where;
    std::function<void()> draw;
  };
  Surface surface = graphics.make_surface(view.size());
  const std::vector<Case> cases{
      {"in the frame", [&] { studio.frame(paint, view); }},
      {"on a surface",
       [&] {
         {
           // The surface's corner stands for room point 500, 500, so the rectangle, given in room
           // coordinates, must be moved along with the drawing.
           const auto onto = graphics.canvas().target(surface, view.top_left());
           paint(graphics.canvas());
         }
         studio.frame([&](Canvas& canvas) { canvas.draw(surface, {}); });
       }},
  };
  for (const Case& test : cases) {
    test.draw();
    for (const auto& [x, y, inside] : {std::tuple{40, 20, true},
                                       {60, 20, true},
                                       {50, 11, true},
                                       {50, 29, true},
                                       {39, 20, false},
                                       {61, 20, false},
                                       {50, 10, false},
                                       {50, 30, false}}) {
      EXPECT_EQ(studio.pixel(x, y), inside ? red_pixel : black_pixel) << test.where << " at " << x << ", " << y;
    }
  }
}

TEST_P(DrawingTest, WhatIsDrawnAfterAFrameIsShownInItsPlaceButNotCaptured) {
  graphics.begin_frame({500, 500, 600, 550}, colours::black);
  // From here on coordinates count from the window's corner and no longer from the room's 500,
  // 500, so the red square lies at the top left.
  graphics.begin_gui();
  graphics.canvas().fill({0, 0, 10, 10}, {colours::red});
  const Sprite frame = graphics.end_frame();
  // The finished frame is drawn 50 to the right, which takes its red square from 5, 5 to 55, 5 and
  // leaves black behind.
  graphics.canvas().draw(frame, {50, 0});
  graphics.present();
  EXPECT_EQ(studio.pixel(55, 5), red_pixel);
  EXPECT_EQ(studio.pixel(5, 5), black_pixel);

  // Placed by its middle, the capture fits the window exactly. Red at 5, 5 shows that it holds the
  // frame as it ended, without the shift drawn later.
  studio.frame([&](Canvas& canvas) { canvas.draw(graphics.capture_frame().get(), {100, 50}); });
  EXPECT_EQ(studio.pixel(5, 5), red_pixel);
}

TEST(BatchTest, ARunOfOnePictureInMixedSmallSizesIsOneDrawCall) {
  Studio studio(Rendering::each_frame);
  const OwnedSprite bubble = studio.picture(ring_png(64));
  // Twelve rounds through the sizes are drawn in one frame, so two sizes alternate over 24 draws.
  // A call for each change of size would far exceed the one extra call allowed below.
  const auto calls_for = [&](std::initializer_list<double> sizes) {
    studio.frame([&](Canvas& canvas) {
      for (int i = 0; i < 12; ++i) {
        for (const double size : sizes)
          canvas.draw(bubble.get(), {15.0 * i, 50}, {.scale = both(size), .angle = 7.0 * i});
      }
    });
    return studio.graphics.counts().draw_calls;
  };
  const int one_size = calls_for({0.6});
  EXPECT_EQ(calls_for({0.2, 0.6}), one_size);
  EXPECT_EQ(calls_for({0.6, 0.2}), one_size + 1) << "the first large one cannot read from smaller copies";
}

TEST(BatchTest, TwoKindsOfParticleBurstInTurnTakeACallForEachPictureAndFrame) {
  Studio studio(Rendering::each_frame);
  const OwnedSprite drop = studio.picture(ring_png(16));
  const OwnedSprite fleck = studio.picture(png({16, 8}, [](int x, int) { return x < 8 ? white_pixel : red_pixel; }), 2);
  Particles spray;
  Random random(1);
  // The kinds take turns, so drawing strictly in order of birth would switch pictures again and
  // again. A life of 50 outlasts the six steps, so no particle is gone when the frame is drawn.
  for (int burst = 0; burst < 6; ++burst) {
    spray.burst({.sprite = drop.get(), .life = 50, .size = 0.5}, {20.0 + 10 * burst, 25}, 3);
    spray.burst({.sprite = fleck.get(), .life = 50}, {20.0 + 10 * burst, 25}, 3);
    spray.step(random);
  }
  studio.frame([&](Canvas& canvas) { spray.draw(canvas); });
  // One call for the drop, which has a single frame, and two for the fleck, which has two.
  EXPECT_EQ(studio.graphics.counts().draw_calls, 1 + 2);
}

TEST(SmallerCopiesTest, APictureDrawnSmallShowsTheMeanOfItsPixels) {
  Studio studio(Rendering::each_frame);
  const OwnedSprite stripes = studio.picture(png({64, 64}, [](int x, int) { return x % 2 ? red_pixel : blue_pixel; }));
  studio.frame([&](Canvas& canvas) { canvas.draw(stripes.get(), {100, 50}, {.scale = both(0.2)}); });
  for (const auto& [x, y] : {std::pair{97, 47}, {100, 50}, {102, 52}}) {
    const Rgba seen = studio.pixel(x, y);
    // Red and blue each fill half the columns, so their mean is about 128. Reading single pixels
    // of the picture would give values near 0 or 255 instead.
    EXPECT_NEAR(seen[0], 128, 12) << x << "," << y;
    EXPECT_NEAR(seen[2], 128, 12) << x << "," << y;
  }
}

TEST(SmallerCopiesTest, APictureThatGoesWithoutThemShowsItsOwnPixelsDrawnSmall) {
  Studio studio(Rendering::each_frame);
  // In stripes two pixels wide, a smaller copy at a quarter of the size is all the mean of red and blue.
  const OwnedSprite stripes =
      studio.picture(png({64, 64}, [](int x, int) { return x / 2 % 2 ? red_pixel : blue_pixel; }));
  studio.graphics.without_smaller_copies(stripes.get());
  studio.frame([&](Canvas& canvas) { canvas.draw(stripes.get(), {100, 50}, {.scale = both(0.2)}); });
  int farthest_from_the_mean = 0;
  // At a fifth of the size, neighbouring window pixels lie 5 picture pixels apart while the
  // stripes repeat every 4. The reading point thus shifts through the pattern, and some pixel in
  // this row should land on nearly pure red or blue.
  for (int x = 95; x < 106; ++x)
    farthest_from_the_mean = std::max(farthest_from_the_mean, std::abs(studio.pixel(x, 50)[0] - 128));
  EXPECT_GT(farthest_from_the_mean, 80);
}

TEST(TextureBudgetTest, WhatIsOutOfViewGivesUpItsTextureAndGetsItBack) {
  Studio studio(Rendering::each_frame);
  studio.put("ground.png", png({1024, 1024}, green_pixel));
  // At four channels each tile takes 4 MiB, so textures for all 24 would come to 96 MiB, against
  // the 20 MiB allowed below.
  std::array<OwnedSprite, 24> ground;
  for (OwnedSprite& tile : ground) tile = studio.graphics.load_picture("ground.png");
  const auto show = [&](const OwnedSprite& tile) {
    studio.frame([&](Canvas& canvas) { canvas.draw(tile.get(), {}); });
  };
  for (const OwnedSprite& tile : ground) show(tile);
  // Showing one tile over and over gives the others time to go unused and be let go.
  for (int frame = 0; frame < 200; ++frame) show(ground.back());
  EXPECT_LT(studio.graphics.counts().texture_bytes, 20 << 20);
  show(ground.front());
  EXPECT_EQ(studio.pixel(5, 5), green_pixel);
}

TEST(LookAheadTest, APictureThatScrollsIntoViewIsWholeAtOnceEvenIfItsDoubledFileIsDamaged) {
  const std::string doubled = png({800, 800}, green_pixel);
  for (const bool damaged : {false, true}) {
    Studio studio(Rendering::each_frame);
    // Half of the file is still there when damaged, so it is found but cannot be unpacked whole.
    studio.put("picture@2x.png", doubled.substr(0, doubled.size() / (damaged ? 2 : 1)));
    const OwnedSprite ground = studio.picture(png({400, 400}, red_pixel));
    // The picture's left edge is at 300, then 110, then 0, in a view 100 wide: far off, just
    // outside, and in sight. The very first frame that shows it must have the right pixels.
    for (const double left : {300, 110, 0}) {
      studio.frame([&](Canvas& canvas) { canvas.draw(ground.get(), {left + 200, 0}); }, {0, 0, 100, 50});
    }
    EXPECT_EQ(studio.pixel(5, 5), damaged ? red_pixel : green_pixel);
    // The damaged file is noted once, though the picture is drawn in three frames.
    EXPECT_EQ(studio.missing().size(), damaged ? 1 : 0);
  }
}

TEST(LookAheadTest, ALargePictureNearTheViewGetsItsTexturesWhileTheViewStandsStill) {
  // Too large to be made into textures as it loads; unpacked on a thread.
  const PixelSize large{1500, 600};
  const std::int64_t its_bytes = std::int64_t{Image::channels} * large.width * large.height;
  // From the view's right edge: within a third of the picture's length, and nearer.
  for (const double beyond : {400, 150}) {
    Studio studio(Rendering::each_frame);
    const OwnedSprite ground = studio.picture(png(large, green_pixel));
    const Vec2 middle = Vec2{1.0 * large.width, 1.0 * large.height} / 2;  // the picture's origin
    const auto show = [&](double left) {
      studio.frame([&](Canvas& canvas) { canvas.draw(ground.get(), Vec2{left, 0} + middle); });
    };
    // The count to compare with is taken here, after loading, so that just the textures made while
    // showing are measured.
    const auto made = [&, before = studio.graphics.counts().texture_bytes] {
      return studio.graphics.counts().texture_bytes - before;
    };
    // The view stands still until the thread has unpacked it.
    for (int frame = 0; frame < 20000 && made() < its_bytes; ++frame) show(Studio::size.width + beyond);
    const std::int64_t ahead = made();
    EXPECT_GE(ahead, its_bytes) << beyond;
    // Brings the left edge to the middle of the window. The byte count must stay as it was, since
    // the textures were made while the picture was still out of sight.
    show(Studio::size.width / 2.0);
    EXPECT_EQ(made(), ahead) << beyond << ": no texture is made as it comes into view";
    EXPECT_EQ(studio.pixel(Studio::size.width - 5, 5), green_pixel) << beyond;
  }
}

TEST(ParticlesTest, FlyFromTheirBurstAndDieOfAge) {
  Studio studio(Rendering::on_demand);
  Random random(1);
  Particles sparks;
  sparks.burst({.life = 5, .speed = 10, .direction = 90, .size = 0.1, .colours = {colours::red}}, {50, 90}, 3);
  // Five steps use up the life of 5 but leave the sparks to be drawn once more, above where they
  // burst, as direction 90 points up. The sixth step removes them.
  for (int frame = 0; frame < 5; ++frame) sparks.step(random);
  studio.frame([&](Canvas& canvas) { sparks.draw(canvas); });
  EXPECT_EQ(studio.pixel(50, 50), red_pixel);
  sparks.step(random);
  EXPECT_TRUE(sparks.empty());
}

}  // namespace
}  // namespace wf
