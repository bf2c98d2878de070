/*
 * Gives the graphics tests a small stage: generated pictures, a crane skeleton and a studio that
 * runs the real graphics on a headless platform. Tests put files into the studio's temporary
 * folder, load them through graphics, and read back pixels or the names noted as missing. Without
 * rendering no GL context is made, so loading, posing and masks can be tested alone; frame, pixel
 * and screen reads are for studios that render.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

#include "engine/graphics/graphics.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/window/gl_context.hpp"

namespace wf {

using Rgba = std::array<std::uint8_t, 4>;

inline constexpr Rgba clear_pixel{0, 0, 0, 0};
inline constexpr Rgba black_pixel{0, 0, 0, 255};
inline constexpr Rgba white_pixel{255, 255, 255, 255};
inline constexpr Rgba red_pixel{255, 0, 0, 255};
inline constexpr Rgba green_pixel{0, 255, 0, 255};
inline constexpr Rgba blue_pixel{0, 0, 255, 255};

inline std::string png(PixelSize size, const std::function<Rgba(int x, int y)>& pixel) {
  Image image{size};
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      // Appends four bytes a pixel, row by row from y 0, which is the layout that encode_png is
      // given.
      for (const std::uint8_t channel : pixel(x, y)) image.pixels.push_back(channel);
    }
  }
  return encode_png(image);
}

inline std::string png(PixelSize size, Rgba colour) {
  return png(size, [colour](int, int) { return colour; });
}

/// A white ring whose hole is half as wide as it is.
inline std::string ring_png(int side) {
  return png({side, side}, [side](int x, int y) {
    // Measured from pixel centres as a share of the width: at side 40 the white runs from 10 to 20
    // pixels out.
    const double out = distance({x + 0.5, y + 0.5}, both(side / 2.0)) / side;
    return out > 0.25 && out < 0.5 ? white_pixel : clear_pixel;
  });
}

/// A mast with an arm 20 to its right. The page holds a white bar of 40 by 10 and a white knob of 10 by 10.
inline constexpr std::string_view crane_json = R"({"skeleton": 1, "pages": ["crane.0.png"],
  "pictures": [{"page": 0, "rect": [1, 1, 42, 12], "origin": [1, 6]}, {"page": 0, "rect": [49, 1, 12, 12], "origin": [6, 6]}],
  "bones": [{"name": "root"}, {"name": "arm", "parent": 0, "x": 20}, {"name": "tip", "parent": 1, "x": 40}],
  "slots": [{"name": "mast", "bone": 0, "attachment": "knob"}, {"name": "arm", "bone": 1, "attachment": "bar"}],
  "skins": [{"name": "default", "attachments": [{"slot": 0, "name": "knob", "picture": 1},
              {"slot": 1, "name": "bar", "picture": 0}, {"slot": 1, "name": "stub", "picture": 1}]},
            {"name": "short", "attachments": [{"slot": 1, "name": "bar", "picture": 1}]}],
  "polygons": [{"name": "hook", "bone": 2, "points": [[0, 0], [5, 0], [0, 5]]}],
  "animations": [
    {"name": "lift", "frames": 10, "tracks": [{"bone": 1, "channel": "angle", "keys": [[0, 0], [10, 180]]}]},
    {"name": "blink", "frames": 4, "tracks": [{"slot": 1, "channel": "attachment", "keys": [[0, "bar"], [2, null]]},
                                              {"slot": 0, "channel": "alpha", "keys": [[2, 1], [3, 0]]}]}]})";

/// Graphics over an asset folder that the test fills.
class Studio {
  // Members are built in the order declared, whatever the constructor lists, and destroyed in
  // reverse. The folder must exist before the host takes its path, and the context must be there
  // before graphics is built and until it is gone.
  TemporaryFolder folder_;
  std::optional<GlContext> context_;

 public:
  static constexpr PixelSize size{200, 100};

  explicit Studio(Rendering rendering = Rendering::never)
      : context_(rendering == Rendering::never ? std::nullopt : std::make_optional<GlContext>(size)),
        host({.size = size, .assets = folder_.path()}),
        graphics(host.platform(), rendering) {
    // White covers 40 by 10 pixels from (2, 2) and 10 by 10 from (50, 2). Each skeleton rectangle
    // starts one pixel earlier and ends one later, so pieces have a clear border, which boxes and
    // masks leave out.
    put("crane.0.png", png({64, 16}, [](int x, int y) {
          return y >= 2 && y < 12 && ((x >= 2 && x < 42) || (x >= 50 && x < 60)) ? white_pixel : clear_pixel;
        }));
    put("crane.json", crane_json);
  }

  void put(std::string_view path, std::string_view bytes) {
    // A failed write is reported here, where it would otherwise look like a loading fault.
    EXPECT_TRUE(WritableFolder(folder_.path()).write(path, bytes));
  }

  OwnedSprite picture(std::string_view file, int frames = 0) {
    // Each call overwrites the same file, but a picture.meta that a test has put stays and applies
    // to later loads too. With frames at 0 the count comes from that file.
    put("picture.png", file);
    return graphics.load_picture("picture.png", frames);
  }

  /// Runs one frame over black.
  void frame(const std::function<void(Canvas&)>& draw, const Rect& view = {0, 0, size.width, size.height}) {
    // The default view matches the screen size, so drawing coordinates are screen pixels. Drawing
    // must stay between begin_frame and end_frame.
    graphics.begin_frame(view, colours::black);
    draw(graphics.canvas());
    graphics.end_frame();
    graphics.present();
  }

  Rgba pixel(int x, int y) {
    // Reads the whole screen for one pixel; a test that needs many should read the image once.
    const Image screen = graphics.read_screen();
    const std::uint8_t* at = screen.at(x, y);
    return {at[0], at[1], at[2], at[3]};
  }

  std::vector<std::string> missing() const { return host.names(Happening::Type::missing); }

  // Declared before graphics, which is built on its platform.
  HeadlessPlatform host;
  Graphics graphics;
};

}  // namespace wf
