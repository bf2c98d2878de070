#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics/canvas.hpp"
#include "engine/graphics/image.hpp"
#include "engine/graphics/mask.hpp"
#include "platform/platform.hpp"
#include "platform/text/text_renderer.hpp"

namespace wf {

/// When frames are turned into pixels. The game's logic is the same in all three.
enum class Rendering {
  never,       ///< there is no GL context
  on_demand,   ///< only when a frame is captured or read
  each_frame,  ///< into the window
};

struct GraphicsCounts {
  int sprites = 0;  ///< but for the built-in ones
  int surfaces = 0;
  int draw_calls = 0;  ///< in the last frame rendered
  /// How many times over the window's area the last frame shown drew, by the boxes of what it drew again
  double drawn_over = 0;
  std::int64_t texture_bytes = 0;
};

/// Makes sprites and surfaces, and owns the frame buffer into which the game draws.
class Graphics {
 public:
  Graphics(const Platform& platform, Rendering rendering);
  ~Graphics();

  /// Empty, and noted in the journal as missing, when the file cannot be used. `frames` 0 leaves it to the file.
  OwnedSprite load_picture(std::string_view path, int frames = 0);
  OwnedSprite load_skeleton(std::string_view path);
  /// A sprite that lives as long as the game: loaded at its first use, with the origin that its artist gave it.
  Sprite builtin(std::string_view name);
  /// The name of a built-in sprite; empty for any other.
  std::string_view builtin_name(const Sprite& sprite) const;
  OwnedSprite empty_skeleton();
  /// White glyphs, with the origin at the centre.
  OwnedSprite render_text(std::string_view text, const TextStyle& style);

  /// Transparent at first.
  Surface make_surface(Vec2 size);
  /// A picture of part of a surface, with the origin at its corner. To a mask it is one solid rectangle.
  OwnedSprite copy(const Surface& surface, const Rect& part);
  /// Starts unpacking a sprite's pictures now, on threads, for one that comes into view later; a large picture
  /// first shown in mid-play would otherwise be unpacked in the frame that shows it. What is unpacked is kept until
  /// then.
  void unpack_ahead(const Sprite& sprite);
  /// Keeps a sprite's pictures from ever being drawn from smaller copies of them. Such copies cost a third more
  /// memory and are made on the main thread in the frame that first draws it small: for a large atlas page of which
  /// only a few small pieces are ever drawn small, neither is worth it.
  void without_smaller_copies(const Sprite& sprite);
  /// An opaque picture of the last finished frame, with the origin at its centre. Empty before the first frame.
  OwnedSprite capture_frame();
  /// The last finished frame as it was drawn, for Canvas::draw_again. Where a capture renders the frame once more at
  /// once, this takes a copy of what the window shows of it, or, where the window shows something else or at another
  /// size, takes nothing, and each showing then costs what the frame did. Empty before the first frame.
  OwnedSprite keep_frame();

  Canvas& canvas();
  /// The size of the frame buffer, in pixels. It is shown in the middle of the window, as large as fits.
  PixelSize frame_size() const;
  void set_frame_size(PixelSize size);

  // A frame, as the world runs it.
  void begin_frame(const Rect& view, Colour background);
  /// From here on the canvas's coordinates are the frame buffer's pixels.
  void begin_gui();
  /// Finishes the frame and returns it as a sprite with its origin at its corner. Whatever is drawn from now until
  /// `present`, in the frame buffer's pixels, is shown in its place.
  Sprite end_frame();
  void present();

  /// What the player sees now.
  Image read_screen();
  GraphicsCounts counts() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace wf
