#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/graphics/drawing/display_list.hpp"
#include "engine/graphics/gl/shader.hpp"
#include "engine/graphics/image.hpp"

namespace wf::gl {

/// Turns display lists into pixels. It needs a current GL context for as long as it lives.
class Renderer {
 public:
  Renderer();

  /// `pixels` may be null, or part of an image that is `row_length` pixels wide.
  Texture make_texture(PixelSize size, const std::uint8_t* pixels, int row_length = 0);
  /// A texture that stands for the window's own pixels, and like them is not counted among the textures.
  Texture make_screen(PixelSize size);
  /// A texture to draw a frame into: the spare one, if that fits.
  Texture make_frame(PixelSize size);
  /// Where a frame leaves its texture for the next. A transition needs one in every frame, and new ones are dear.
  std::weak_ptr<Texture> spare_frame() const { return spare_frame_; }
  void drop_spare_frame() { *spare_frame_ = {}; }
  Texture duplicate(const Texture& texture);
  /// A copy of a texture made by make_screen, in its order of colours, which copies fastest; counted among the
  /// textures, as it is no window's.
  Texture duplicate_screen(const Texture& screen);
  /// From now on the texture's alpha reads as 1.
  static void make_opaque(const Texture& texture);
  Image read(const Texture& texture);

  void draw(const DisplayList& list, const Texture& target);
  /// Draws in the middle of the window, as large as a picture of that shape fits, with black around it.
  void draw_to_window(const DisplayList& list, PixelSize shape, PixelSize window);
  /// Where in the window that is, in its pixels from the bottom-left corner.
  static Rect window_area(PixelSize shape, PixelSize window);
  /// Draws into a texture of the window area's size, but only within `parts`, in its pixels from the top-left corner;
  /// `batch_boxes` says where each batch draws, in the same pixels.
  void draw_screen(const DisplayList& list, const Texture& screen, std::span<const Rect> parts,
                   std::span<const Rect> batch_boxes);
  /// Copies a texture made by draw_screen into the window, with black around it.
  void show(const Texture& screen, PixelSize shape, PixelSize window);

  /// The shader compiler takes several MiB. It comes back, slowly, if it is needed again.
  void release_compiler();

  int max_texture_side() const { return max_texture_side_; }
  std::int64_t texture_bytes() const { return texture_bytes_.total(); }

 private:
  /// The pixels that a list's view is spread over. A window's rows run upward.
  struct Viewport {
    Rect pixels;
    bool upward = false;
    std::optional<Rect> only;  ///< nothing is drawn outside these pixels
  };

  void fetch_textures(const DisplayList& list);
  void run(const DisplayList& list, const Viewport& viewport, std::span<const Rect> batch_boxes = {});
  void black_bars(const Rect& area, PixelSize window);
  void attach(const Texture& texture);
  void use_program(const Settings& settings, bool textured, const Viewport& viewport);
  void bind_texture(const Source& source);
  void add_smaller_levels(Texture& texture);
  void end_pass() const;

  bool in_software_;
  bool screens_in_window_order_;
  int max_texture_side_ = 0;
  Tally texture_bytes_;
  Object<Kind::framebuffer> framebuffer_;
  Object<Kind::sampler> shrinking_sampler_;
  Buffer vertices_;
  Texture white_;
  Texture blank_;
  std::shared_ptr<Texture> spare_frame_ = std::make_shared<Texture>();
  Shader textured_;
  Shader flat_;
};

}  // namespace wf::gl
