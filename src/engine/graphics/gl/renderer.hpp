#pragma once

#include <cstdint>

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
  /// A texture to draw a frame into: the spare one, if that fits.
  Texture make_frame(PixelSize size);
  /// Where a frame leaves its texture for the next. A transition needs one in every frame, and new ones are dear.
  std::weak_ptr<Texture> spare_frame() const { return spare_frame_; }
  void drop_spare_frame() { *spare_frame_ = {}; }
  Texture duplicate(const Texture& texture);
  /// From now on the texture's alpha reads as 1.
  static void make_opaque(const Texture& texture);
  Image read(const Texture& texture);

  void draw(const DisplayList& list, const Texture& target);
  /// Draws in the middle of the window, as large as a picture of that shape fits, with black around it.
  void draw_to_window(const DisplayList& list, PixelSize shape, PixelSize window);

  /// The shader compiler takes several MiB. It comes back, slowly, if it is needed again.
  void release_compiler();

  int max_texture_side() const { return max_texture_side_; }
  std::int64_t texture_bytes() const { return texture_bytes_.total(); }

 private:
  /// The pixels that a list's view is spread over. A window's rows run upward.
  struct Viewport {
    Rect pixels;
    bool upward = false;
  };

  void fetch_textures(const DisplayList& list);
  void run(const DisplayList& list, const Viewport& viewport);
  void attach(const Texture& texture);
  void use_program(const Settings& settings, bool textured, const Viewport& viewport);
  void bind_texture(const Source& source);
  void add_smaller_levels(Texture& texture);
  void end_pass() const;

  bool in_software_;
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
