/*
 * Lays out text with Pango in the shipped fonts and fills its outlines into a picture of one
 * coverage byte per pixel. Measuring, checking for glyphs and rendering share fonts_for and
 * lay_out, so a measured size agrees with the picture later drawn in the same style. The fonts are
 * loaded at first use and kept in two sets, upright and slanted, while a layout is made anew for
 * each call.
 */
#include "platform/text/text_renderer.hpp"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/owned.hpp"

namespace wf {
namespace {

template <class T>
using OwnedObject = Owned<T, g_object_unref>;

// Counted before the density is applied: at density 2 a picture can be 8192 pixels wide.
constexpr int largest_side = 4096;
constexpr double largest_em = 1024;
constexpr int margin = 1;  // room for the soft edges of the outermost glyphs

bool is_among(std::string_view language, std::initializer_list<std::string_view> languages) {
  return std::ranges::find(languages, language) != languages.end();
}

/// In ems. The faces' own spacings differ widely; scripts that stack their marks need the most.
double line_height_for(std::string_view language) {
  return is_among(language, {"ar", "fa", "hi", "th", "vi"}) ? 1.45 : 1.2;
}

/// Comfortaa is the house face. Andika leads where Comfortaa's letters would puzzle a child or its accents collide.
std::string families_for(std::string_view language) {
  const bool andika = is_among(language, {"ru", "uk", "be", "bg", "kk", "sr", "vi"});
  // Pango tries the families in order, so the later ones serve the scripts that the first two
  // lack.
  return std::string(andika ? "Andika,Comfortaa" : "Comfortaa,Andika") +
         ",Noto Sans Arabic,Noto Sans Devanagari,Noto Sans Thai,WenQuanYi Micro Hei";
}

PangoAlignment alignment_of(TextAlign align) {
  if (align == TextAlign::centre) return PANGO_ALIGN_CENTER;
  return align == TextAlign::left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

void set_font(PangoLayout* layout, const TextStyle& style) {
  const double em = std::clamp(style.size, 1.0, largest_em);
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), families_for(style.language).c_str());
  // An absolute size is in device units, free of any screen resolution: an em of 20 is passed as
  // 20480.
  pango_font_description_set_absolute_size(font.get(), em * PANGO_SCALE);
  pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout, font.get());

  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  // A word broken across lines gets no hyphen added.
  pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
  // With an em of 20, lines stand 29 apart in Hindi and 24 apart in German.
  const int line_height = pango_units_from_double(em * line_height_for(style.language));
  pango_attr_list_insert(attributes.get(), pango_attr_line_height_new_absolute(line_height));
  if (style.underline) pango_attr_list_insert(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  pango_layout_set_attributes(layout, attributes.get());
}

/// None of the shipped faces has an italic, so the upright one is slanted.
void slant_glyphs(FcPattern* pattern, gpointer /*data*/) {
  // Shifts a point to the right by a fifth of its height above the baseline: 10 up moves 2 across.
  const FcMatrix slant{1, 0.2, 0, 1};
  // Adding a matrix appends to those already there, so an earlier one has to go first.
  FcPatternDel(pattern, FC_MATRIX);
  FcPatternAddMatrix(pattern, FC_MATRIX, &slant);
}

/// The rectangle that holds both the lines and their ink.
PangoRectangle bounds_of(PangoLayout* layout) {
  PangoRectangle ink;
  PangoRectangle lines;
  pango_layout_get_pixel_extents(layout, &ink, &lines);
  // Spaces or an empty text leave no ink, and the empty rectangle must not stretch the bounds.
  if (ink.width == 0) ink = lines;
  // With ink from -2 to 50 and lines from 0 to 48, left is -3, right is 51 and the width 54. A
  // negative left is usual where a glyph reaches out before its line.
  const int left = std::min(ink.x, lines.x) - margin;
  const int top = std::min(ink.y, lines.y) - margin;
  const int right = std::max(ink.x + ink.width, lines.x + lines.width) + margin;
  const int bottom = std::max(ink.y + ink.height, lines.y + lines.height) + margin;
  // The left and top edges stay, so a text that is too large is cut at the right and bottom.
  return {left, top, std::min(right - left, largest_side), std::min(bottom - top, largest_side)};
}

}  // namespace

/// The shipped fonts and no others, so that a text looks the same on every machine.
struct TextRenderer::Fonts {
  Fonts(const Assets& assets, bool italic) : map(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)) {
    // A new configuration knows no system fonts, so the map finds just the files added below.
    const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    for (const std::string& name : assets.list("fonts")) {
      const auto file = assets.locate("fonts/" + name);
      if (!file || file->extension() == ".txt") continue;
      FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file->c_str()));
    }
    auto* font_map = PANGO_FC_FONT_MAP(map.get());
    pango_fc_font_map_set_config(font_map, config.get());
    // The substitution holds for the whole map, which is why slanted text needs a map of its own.
    if (italic) pango_fc_font_map_set_default_substitute(font_map, slant_glyphs, nullptr, nullptr);
  }

  OwnedObject<PangoLayout> lay_out(std::string_view text, const TextStyle& style) const {
    const OwnedObject<PangoContext> context(pango_font_map_create_context(map.get()));
    pango_context_set_language(context.get(), pango_language_from_string(std::string(style.language).c_str()));
    // Unhinted and unrounded, the layout is the same at every density.
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());

    OwnedObject<PangoLayout> layout(pango_layout_new(context.get()));
    set_font(layout.get(), style);
    // Pango expects valid UTF-8, so bad bytes are replaced first. The length of -1 means that the
    // text ends at its first null byte.
    const Owned<gchar, g_free> valid(g_utf8_make_valid(std::string(text).c_str(), -1));
    pango_layout_set_text(layout.get(), valid.get(), -1);
    pango_layout_set_alignment(layout.get(), alignment_of(style.align));
    if (style.max_width > 0) {
      // bounds_of adds the margin back on both sides: a max_width of 200 wraps at 198. Ink that
      // overhangs its line can still make the picture wider.
      const double width = std::clamp<double>(style.max_width - 2 * margin, 1, largest_side);
      pango_layout_set_width(layout.get(), pango_units_from_double(width));
      pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    return layout;
  }

  OwnedObject<PangoFontMap> map;
};

TextRenderer::TextRenderer(const Assets& assets) : assets_(assets) {}

// Defined here because the pointers to Fonts can only be destroyed where that type is complete.
TextRenderer::~TextRenderer() = default;

const TextRenderer::Fonts& TextRenderer::fonts_for(const TextStyle& style) {
  // Only italic chooses the set; size, weight and language are applied to each layout.
  std::unique_ptr<Fonts>& fonts = style.italic ? slanted_fonts_ : fonts_;
  if (!fonts) fonts = std::make_unique<Fonts>(assets_, style.italic);
  return *fonts;
}

PixelSize TextRenderer::measure(std::string_view text, const TextStyle& style) {
  const PangoRectangle bounds = bounds_of(fonts_for(style).lay_out(text, style).get());
  return {bounds.width, bounds.height};
}

bool TextRenderer::has_glyphs(std::string_view text, const TextStyle& style) {
  return pango_layout_get_unknown_glyphs_count(fonts_for(style).lay_out(text, style).get()) == 0;
}

TextPicture TextRenderer::render(std::string_view text, const TextStyle& style, int density) {
  const auto layout = fonts_for(style).lay_out(text, style);
  const PangoRectangle bounds = bounds_of(layout.get());
  // The size that measure gives, times the density: 54 by 20 becomes 108 by 40 at density 2.
  const PixelSize size{bounds.width * density, bounds.height * density};

  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_A8, size.width, size.height));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  cairo_scale(cairo.get(), density, density);
  // Brings the corner of the bounds to the picture's origin, so ink left of or above the layout's
  // own origin is kept. The scale is set before, so this move is in layout units.
  cairo_move_to(cairo.get(), -bounds.x, -bounds.y);
  pango_cairo_layout_path(cairo.get(), layout.get());
  cairo_fill(cairo.get());
  cairo_surface_flush(surface.get());

  TextPicture picture{size, {}};
  const unsigned char* row = cairo_image_surface_get_data(surface.get());
  // Cairo gives no data for a surface that it could not create, and the picture is then empty.
  if (row == nullptr) return {};
  // Cairo may pad its rows, so the step is the stride while the copy takes just the width. The
  // coverage therefore holds width times height bytes without gaps.
  for (int y = 0; y < size.height; ++y, row += cairo_image_surface_get_stride(surface.get())) {
    picture.coverage.insert(picture.coverage.end(), row, row + size.width);
  }
  return picture;
}

}  // namespace wf
