#pragma once

#include <string>

#include "engine/graphics/gl/objects.hpp"
#include "engine/graphics/pictures/picture.hpp"
#include "platform/text/text_renderer.hpp"

namespace wf {

/// A text in white glyphs.
class TextSheet final : public Sheet {
 public:
  static Picture picture(TextRenderer& fonts, std::string_view text, const TextStyle& style);

  TextSheet(TextRenderer& fonts, std::string_view text, const TextStyle& style, TextPicture plain);

  gl::Texture& texture(gl::Renderer& renderer, int cell, Detail detail) override;
  /// Letters blur sooner than pictures do, and cost little.
  Detail detail_for(double zoom, bool /*dense*/) const override { return zoom > 1 ? Detail::doubled : Detail::plain; }
  const std::uint8_t* alpha(int /*cell*/) override { return plain_.coverage.data(); }

 private:
  TextRenderer& fonts_;
  std::string text_;
  std::string language_;
  TextStyle style_;
  TextPicture plain_;
  gl::Texture plain_texture_;
  gl::Texture doubled_texture_;
};

}  // namespace wf
