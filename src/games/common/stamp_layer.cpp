/*
 * Paints, cuts and stamps a surface that lies over part of the room, and draws it there. A layer
 * made with a square size also keeps marks in `inked_`: whatever adds paint must mark its squares,
 * since an upright draw skips the unmarked ones. Rubbing out and cutting leave the marks set.
 */
#include "games/common/stamp_layer.hpp"

#include <cmath>

namespace wf {
namespace {

/// How far, in units of the room, the filtering of a layer's pixels carries what is painted.
constexpr double filter_reach = 2;

}  // namespace

StampLayer::StampLayer(Graphics& graphics, const Rect& area, double square) : StampLayer(graphics, area) {
  square_ = square;
  // Rounded up so that the squares cover the far edge: a width of 250 in squares of 100 takes 3
  // columns.
  columns_ = static_cast<int>(std::ceil(area.width() / square));
  inked_.assign(static_cast<std::size_t>(columns_) * static_cast<int>(std::ceil(area.height() / square)), false);
}

void StampLayer::ink(const Rect& part) {
  // A layer without squares has no columns either, and the next line would divide by zero.
  if (inked_.empty()) return;
  const int rows = static_cast<int>(inked_.size()) / columns_;
  const Rect reach = part.grown(filter_reach).moved(-corner_);
  // With squares of 50, a part from 60 to 99 grows to 58 to 101 and marks columns 1 and 2, the
  // right bound being exclusive. The clamp drops what lies outside the layer.
  const int left = std::clamp(static_cast<int>(std::floor(reach.left / square_)), 0, columns_);
  const int right = std::clamp(static_cast<int>(std::ceil(reach.right / square_)), 0, columns_);
  const int top = std::clamp(static_cast<int>(std::floor(reach.top / square_)), 0, rows);
  const int bottom = std::clamp(static_cast<int>(std::ceil(reach.bottom / square_)), 0, rows);
  for (int row = top; row < bottom; ++row) {
    std::fill(inked_.begin() + row * columns_ + left, inked_.begin() + row * columns_ + right, true);
  }
}

void StampLayer::draw(Canvas& canvas, const Look& look) const {
  const bool upright = look.scale == Vec2{1, 1} && look.angle == 0;
  // `all_of` also holds for an empty list, so a layer without squares is drawn whole here.
  if (!upright || std::ranges::all_of(inked_, [](bool inked) { return inked; })) {
    return canvas.draw(surface_, corner_, look);
  }
  // Square by square, each drawn alike in every frame, so that the window draws again only where the layer changed.
  const Rect whole = Rect::at({}, surface_.size());
  for (std::size_t index = 0; index < inked_.size(); ++index) {
    if (!inked_[index]) continue;
    const int column = static_cast<int>(index) % columns_;
    const int row = static_cast<int>(index) / columns_;
    const Rect part = Rect::at(Vec2{column * square_, row * square_}, both(square_)).within(whole);
    canvas.draw_part(surface_, part, corner_ + part.top_left(), look);
  }
}

void StampLayer::cut_to(Canvas& canvas, const StampLayer& shape, std::span<const Vec2> shifts,
                        const std::optional<Rect>& within) {
  const auto into = canvas.target(surface_, corner_);
  const auto cut_all = [&] {
    const auto cut = canvas.blend(Blend::keep);
    for (const Vec2 shift : shifts) canvas.draw(shape.surface_, shape.corner_ + shift);
  };
  if (!within) return cut_all();
  const auto part = canvas.clip(*within);
  cut_all();
}

void StampLayer::stamp(Canvas& canvas, const Rect& ellipse, double strength) {
  const auto into = canvas.target(surface_, corner_);
  {
    // Without rubbing out first, strengths would build up: two stamps of 0.5 would give 0.75. The
    // braces end the erasing before the fill.
    const auto rub_out = canvas.blend(Blend::erase);
    canvas.fill_ellipse(ellipse, {});
  }
  canvas.fill_ellipse(ellipse, {.alpha = strength});
  ink(ellipse);
}

}  // namespace wf
