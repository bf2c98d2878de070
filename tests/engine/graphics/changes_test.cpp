#include <gtest/gtest.h>

#include <functional>

#include "engine/graphics/drawing/changes.hpp"
#include "engine/graphics/gl/shader.hpp"
#include "engine/graphics/studio.hpp"

namespace wf {
namespace {

constexpr PixelSize picture{200, 100};

/// Plain quads over a view as large as the picture; each quad a batch of its own, as a picture of its own would be.
struct Scene {
  Rect view{0, 0, 200, 100};
  std::optional<Paint> background = Paint{colours::black};
  std::vector<std::pair<Rect, Colour>> quads{
      {{10, 10, 30, 30}, colours::red}, {{100, 40, 140, 80}, colours::green}, {{120, 60, 160, 90}, colours::blue}};
  /// The last quad is drawn with a shader that moves its vertices, inside this clip.
  std::optional<Rect> bent_within;

  DisplayList list() const {
    static gl::Shader bending("void main() {}");
    DisplayList list{.background = background, .settings = {Settings{.view = view}}};
    if (bent_within) {
      list.settings.push_back({.view = view, .clip = bent_within, .effect = std::make_shared<Effect>(&bending)});
    }
    for (const auto& [box, colour] : quads) {
      const bool bent = bent_within && &box == &quads.back().first;
      list.batches.push_back({.settings = bent ? 1 : 0, .first = static_cast<int>(list.vertices.size()), .count = 6});
      const PackedColour paint(Paint{colour});
      const auto corner = [&](double x, double y) { return PackedVertex({x, y}, {}, paint); };
      for (const PackedVertex& vertex :
           {corner(box.left, box.top), corner(box.right, box.top), corner(box.right, box.bottom),
            corner(box.left, box.top), corner(box.right, box.bottom), corner(box.left, box.bottom)}) {
        list.vertices.push_back(vertex);
      }
    }
    return list;
  }
};

bool covered(const std::vector<Rect>& parts, const Rect& box) {
  // Every corner cell of the box lies in some part.
  return std::ranges::all_of(
      std::array{box.top_left(), box.bottom_right() - both(0.5), Vec2{box.right - 0.5, box.top},
                 Vec2{box.left, box.bottom - 0.5}},
      [&](Vec2 point) { return std::ranges::any_of(parts, [&](const Rect& part) { return part.contains(point); }); });
}

bool touched(const std::vector<Rect>& parts, const Rect& box) {
  return std::ranges::any_of(
      parts, [&](const Rect& part) { return part.within(box).width() > 0 && part.within(box).height() > 0; });
}

TEST(FrameChangesTest, RedrawsWhereSomethingCameWentOrChangedPlaceInTheOrder) {
  const Rect red{10, 10, 30, 30};
  const Rect green{100, 40, 140, 80};
  const Rect blue{120, 60, 160, 90};
  const Rect everything{0, 0, 200, 100};
  struct Case {
    const char* change;
    std::function<void(Scene&)> make;
    std::vector<Rect> redrawn;
    std::vector<Rect> kept;
  };
  const std::vector<Case> cases{
      {"nothing", [](Scene&) {}, {}, {everything}},
      {"the red one moves",
       [](Scene& scene) {
         scene.quads[0].first = scene.quads[0].first.moved({40, 0});
       },
       {red, red.moved({40, 0})},
       {green, blue}},
      {"the blue one turns white", [](Scene& scene) { scene.quads[2].second = colours::white; }, {blue}, {red}},
      {"the green one goes", [](Scene& scene) { scene.quads.erase(scene.quads.begin() + 1); }, {green}, {red}},
      {"the green one comes in front of the blue one",
       [](Scene& scene) { std::swap(scene.quads[1], scene.quads[2]); },
       {green.within(blue)},
       {red}},
      {"the camera moves",
       [](Scene& scene) {
         scene.view = scene.view.moved({1, 0});
       },
       {red, green, blue},
       {Rect{40, 0, 90, 100}}},
      {"the blue one is bent by a shader, within a clip",
       [](Scene& scene) {
         scene.bent_within = Rect{110, 50, 170, 95};
       },
       {blue},
       {red, Rect{40, 0, 90, 100}}},
      {"the sea is another blue", [](Scene& scene) { scene.background = Paint{colours::blue}; }, {everything}, {}},
  };
  for (const Case& test : cases) {
    FrameChanges changes;
    changes.compare(Scene{}.list(), picture);
    Scene changed;
    test.make(changed);
    const FrameChanges::Found found = changes.compare(changed.list(), picture);
    for (const Rect& box : test.redrawn) EXPECT_TRUE(covered(found.parts, box)) << test.change;
    for (const Rect& box : test.kept) EXPECT_FALSE(touched(found.parts, box)) << test.change;
  }
}

TEST(FrameChangesTest, TheFirstFrameAndOneOfANewSizeAreDrawnWhole) {
  FrameChanges changes;
  EXPECT_EQ(changes.compare(Scene{}.list(), picture).share, 1);
  EXPECT_EQ(changes.compare(Scene{}.list(), picture).share, 0);
  EXPECT_EQ(changes.compare(Scene{}.list(), {400, 200}).share, 1);
  changes.forget();
  EXPECT_EQ(changes.compare(Scene{}.list(), {400, 200}).share, 1);
}

TEST(FrameChangesTest, ManyScatteredChangesBecomeFewPartsThatHoldThemAll) {
  std::vector<Rect> boxes;
  for (int i = 0; i < 60; ++i) boxes.push_back(Rect::at({(i * 37) % 190 + 0.5, (i * 23) % 90 + 0.5}, {4, 3}));
  const std::vector<Rect> parts = joined_parts(boxes, picture, 5);
  EXPECT_LE(parts.size(), 5);
  for (const Rect& box : boxes) EXPECT_TRUE(covered(parts, box));
  for (std::size_t a = 0; a < parts.size(); ++a) {
    for (std::size_t b = a + 1; b < parts.size(); ++b) EXPECT_FALSE(touched({parts[a]}, parts[b]));
  }
}

/// The window shows the same whether a frame was drawn whole or only where it changed.
TEST(KeptScreenTest, AFrameDrawnWhereItChangedLooksAsOneDrawnWhole) {
  const auto scene = [](Studio& studio, const OwnedSprite& ring, int frame) {
    studio.frame(
        [&](Canvas& canvas) {
          canvas.fill({0, 0, 300, 100}, {colours::grey});
          canvas.draw(ring.get(), {40.0 + 7 * frame, 50}, {.angle = 11.0 * frame});
          canvas.fill({90, 20, 130, 80}, {colours::blue, 0.5});
          canvas.draw(ring.get(), {150, 50}, {.scale = both(frame == 3 ? 1.5 : 1)});
        },
        Rect::at({frame >= 5 ? 30.0 : 0, 0}, {200, 100}));
  };
  std::vector<std::vector<std::uint8_t>> step_by_step;
  {
    Studio studio(Rendering::each_frame);
    const OwnedSprite ring = studio.picture(ring_png(40));
    for (int frame = 0; frame < 7; ++frame) {
      scene(studio, ring, frame);
      step_by_step.push_back(studio.graphics.read_screen().pixels);
    }
  }
  for (int frame = 1; frame < 7; ++frame) {
    Studio studio(Rendering::each_frame);
    const OwnedSprite ring = studio.picture(ring_png(40));
    scene(studio, ring, frame);
    EXPECT_EQ(studio.graphics.read_screen().pixels, step_by_step[frame]) << "frame " << frame;
  }
}

/// While the view moves, frame after frame changes all over; once it stands still, the frames that change in a few
/// places show the same as when drawn whole, though those drawn while it moved went into the window another way.
TEST(KeptScreenTest, FramesThatChangeInPlacesAfterAMovingViewLookAsDrawnWhole) {
  constexpr int frames = 9;
  const auto scene = [](Studio& studio, const OwnedSprite& ring, int frame) {
    studio.frame(
        [&](Canvas& canvas) {
          canvas.fill({0, 0, 400, 100}, {colours::grey});
          canvas.fill({60, 10, 300, 90}, {colours::blue, 0.5});
          canvas.draw(ring.get(), {40.0 + 5 * frame, 50});
        },
        Rect::at({10.0 * std::clamp(frame, 1, 5), 0}, {200, 100}));
  };
  std::vector<std::vector<std::uint8_t>> step_by_step;
  std::vector<double> drawn_again;
  {
    Studio studio(Rendering::each_frame);
    const OwnedSprite ring = studio.picture(ring_png(40));
    for (int frame = 0; frame < frames; ++frame) {
      scene(studio, ring, frame);
      step_by_step.push_back(studio.graphics.read_screen().pixels);
      drawn_again.push_back(studio.graphics.counts().drawn_over);
    }
  }
  // The view stands from the fifth frame on, and the ring alone moves: the frame after it stopped is drawn whole
  // once more, and those after it only about the ring.
  for (int frame = 7; frame < frames; ++frame) EXPECT_LT(drawn_again[frame], 0.5) << "frame " << frame;
  for (int frame = 2; frame < frames; ++frame) {
    Studio studio(Rendering::each_frame);
    const OwnedSprite ring = studio.picture(ring_png(40));
    scene(studio, ring, frame);
    EXPECT_EQ(studio.graphics.read_screen().pixels, step_by_step[frame]) << "frame " << frame;
  }
}

/// A surface drawn on between frames is drawn again about what was drawn on it alone, upright or turned, with or
/// without a shader that reads it in place; the window shows the same as when each frame is drawn whole.
TEST(KeptScreenTest, ASurfaceDrawnOnIsDrawnAgainOnlyWhereItChanged) {
  constexpr int frames = 6;
  // A blue dab goes onto the surface in each frame, at another place each time.
  const auto dab = [](int frame) { return Rect::at({10.0 + 30 * frame, 40}, {8, 8}); };
  const auto scene = [](Studio& studio, const Surface& surface, int frame) {
    studio.frame([&](Canvas& canvas) {
      canvas.fill({0, 0, 200, 100}, {colours::grey});
      canvas.draw(surface, {0, 0}, {.alpha = 0.8});
      const auto window = canvas.shader("shd_window", {{"v_rect", Rect{0, 60, 200, 100}}});
      canvas.draw(surface, {2, 58}, {.angle = frame >= 4 ? 3.0 : 0.0});
    });
  };
  const auto prepare = [](Studio& studio) {
    studio.put("shaders/shd_window.frag",
               "#pragma drawn_within v_rect\nuniform vec4 v_rect;\n"
               "void main() { frag_colour = texture(u_texture, v_uv) * v_colour; }\n");
    Surface surface = studio.graphics.make_surface({200, 60});
    {
      Canvas& canvas = studio.graphics.canvas();
      const auto into = canvas.target(surface, {});
      canvas.fill({0, 0, 200, 60}, {colours::white, 0.5});
    }
    return surface;
  };
  const auto dab_on = [&](Studio& studio, Surface& surface, int frame) {
    Canvas& canvas = studio.graphics.canvas();
    const auto into = canvas.target(surface, {});
    canvas.fill(dab(frame), {colours::blue});
  };

  std::vector<std::vector<std::uint8_t>> step_by_step;
  std::vector<double> drawn_again;
  {
    Studio studio(Rendering::each_frame);
    Surface surface = prepare(studio);
    for (int frame = 0; frame < frames; ++frame) {
      dab_on(studio, surface, frame);
      scene(studio, surface, frame);
      step_by_step.push_back(studio.graphics.read_screen().pixels);
      drawn_again.push_back(studio.graphics.counts().drawn_over);
    }
  }
  for (int frame = 1; frame < frames; ++frame) {
    Studio studio(Rendering::each_frame);
    Surface surface = prepare(studio);
    for (int earlier = 0; earlier <= frame; ++earlier) dab_on(studio, surface, earlier);
    scene(studio, surface, frame);
    EXPECT_EQ(studio.graphics.read_screen().pixels, step_by_step[frame]) << "frame " << frame;
  }
  // Upright, a dab draws again a few squares of the window, where a whole surface drawn again would be more than half
  // of it; once the lower one is turned, all that it covers is drawn again.
  for (int frame = 1; frame < 4; ++frame) EXPECT_LT(drawn_again[frame], 0.2) << "frame " << frame;
  EXPECT_GT(drawn_again[4], 0.3);
}

/// A picture that a shader moves may land anywhere, but not outside its clip: where it moves within one, the window
/// draws again that clip alone, and shows the same as when each frame is drawn whole.
TEST(KeptScreenTest, APictureThatAShaderMovesIsDrawnAgainWithinItsClip) {
  constexpr int frames = 5;
  const Rect clip{100, 10, 160, 90};
  const auto scene = [&](Studio& studio, const OwnedSprite& ring, int frame) {
    studio.frame([&](Canvas& canvas) {
      canvas.fill({0, 0, 200, 100}, {colours::grey});
      const auto sway = canvas.shader("shd_sway", {{"f_sway", 5.0 * frame}});
      const auto within = canvas.clip(clip);
      canvas.draw(ring.get(), {120, 50});
    });
  };
  const auto prepare = [](Studio& studio) {
    studio.put("shaders/shd_sway.vert", "uniform float f_sway;\nvoid main() { v_room.x += f_sway; }\n");
    return studio.picture(ring_png(40));
  };
  std::vector<std::vector<std::uint8_t>> step_by_step;
  std::vector<double> drawn_again;
  {
    Studio studio(Rendering::each_frame);
    const OwnedSprite ring = prepare(studio);
    for (int frame = 0; frame < frames; ++frame) {
      scene(studio, ring, frame);
      step_by_step.push_back(studio.graphics.read_screen().pixels);
      drawn_again.push_back(studio.graphics.counts().drawn_over);
    }
  }
  for (int frame = 1; frame < frames; ++frame) {
    Studio studio(Rendering::each_frame);
    const OwnedSprite ring = prepare(studio);
    scene(studio, ring, frame);
    EXPECT_EQ(studio.graphics.read_screen().pixels, step_by_step[frame]) << "frame " << frame;
    // The clip and a square or so about it, with the grey under them: drawn whole, the two would make two windows.
    EXPECT_LT(drawn_again[frame], 1) << "frame " << frame;
  }
}

}  // namespace
}  // namespace wf
