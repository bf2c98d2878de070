#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/device/device.hpp"
#include "platform/files/files.hpp"

namespace wf {

enum class TextAlign { left, centre, right };

struct TextStyle {
  double size = 20;      ///< height of the em, in pixels
  double max_width = 0;  ///< lines wrap here; 0 never wraps
  TextAlign align = TextAlign::centre;
  bool bold = true;
  bool italic = false;
  bool underline = false;
  std::string_view language = "en";  ///< chooses among fonts and letter forms
};

/// How much of each pixel the glyphs cover, row by row.
struct TextPicture {
  PixelSize size;
  std::vector<std::uint8_t> coverage;
};

/// Shapes and draws text in every script that the game speaks, with the fonts that ship with it.
class TextRenderer {
 public:
  explicit TextRenderer(const Assets& assets);
  ~TextRenderer();

  /// The size of the picture that `render` gives at density 1. No glyph is ever clipped.
  PixelSize measure(std::string_view text, const TextStyle& style);
  /// The same layout, exactly `density` times as large.
  TextPicture render(std::string_view text, const TextStyle& style, int density = 1);
  /// Whether the shipped fonts have every letter of the text.
  bool has_glyphs(std::string_view text, const TextStyle& style);

 private:
  struct Fonts;
  const Fonts& fonts_for(const TextStyle& style);

  const Assets& assets_;
  std::unique_ptr<Fonts> fonts_;  ///< loaded at their first use
  std::unique_ptr<Fonts> slanted_fonts_;
};

}  // namespace wf
