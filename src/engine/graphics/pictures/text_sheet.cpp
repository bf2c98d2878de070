/*
 * Renders a text to glyph coverage and serves it as a one-cell sheet. The 1x coverage is made at
 * once, for the size, the survey and masks, while textures are made when first asked for and then
 * kept. The doubled rendering is put off as well, so the sheet keeps the text, the style and a
 * reference to the fonts, which must outlive it.
 */
#include "engine/graphics/pictures/text_sheet.hpp"

#include <cstring>
#include <utility>

#include "engine/graphics/gl/renderer.hpp"

namespace wf {
namespace {

// Coverage without pixels becomes a single clear one, so that surveys and textures have something
// to work on.
TextPicture never_empty(TextPicture glyphs) {
  return glyphs.coverage.empty() ? TextPicture{{1, 1}, {0}} : std::move(glyphs);
}

Image white_glyphs(const TextPicture& glyphs) {
  Image image{glyphs.size, std::vector<std::uint8_t>(glyphs.coverage.size() * Image::channels)};
  for (std::size_t i = 0; i < glyphs.coverage.size(); ++i) {
    // Each channel gets the coverage, so a half covered pixel is 128 throughout: white already
    // multiplied by its alpha.
    std::memset(&image.pixels[i * Image::channels], glyphs.coverage[i], Image::channels);
  }
  return image;
}

}  // namespace

Picture TextSheet::picture(TextRenderer& fonts, std::string_view text, const TextStyle& style) {
  const auto sheet = std::make_shared<TextSheet>(fonts, text, style, never_empty(fonts.render(text, style)));
  return Picture::survey(sheet, white_glyphs(sheet->plain_), 0, Rect::at({}, sheet->cell_size()));
}

TextSheet::TextSheet(TextRenderer& fonts, std::string_view text, const TextStyle& style, TextPicture plain)
    : Sheet({1.0 * plain.size.width, 1.0 * plain.size.height}),
      fonts_(fonts),
      text_(text),
      language_(style.language),
      style_(style),
      plain_(std::move(plain)) {
  // The kept style takes its language from the sheet's own string, which lasts until the doubled
  // rendering.
  style_.language = language_;
}

gl::Texture& TextSheet::texture(gl::Renderer& renderer, int /*cell*/, Detail detail) {
  gl::Texture& texture = detail == Detail::plain ? plain_texture_ : doubled_texture_;
  if (!texture) {
    const Image image = white_glyphs(detail == Detail::plain ? plain_ : never_empty(fonts_.render(text_, style_, 2)));
    texture = renderer.make_texture(image.size, image.pixels.data());
  }
  return texture;
}

}  // namespace wf
