#include "games/common/parts_bar.hpp"

namespace wf {
namespace {

constexpr double sliding_speed = 10;
constexpr double drawing_up_speed = 20;
constexpr Paint shade{colours::black, 0.5};
constexpr double greatest_scale = 1.2;  // a small piece that filled its cell would blur
constexpr double growing_distance = 130;

/// The scale at which what is drawn in the picture just fits the box.
double sprite_scale_box(Vec2 box, const Sprite& picture) {
  const Vec2 drawn = picture.opaque_box().size();
  return drawn.x > 0 && drawn.y > 0 ? std::min(box.x / drawn.x, box.y / drawn.y) : 1;
}

}  // namespace

void PartsBar::on_step() {
  bar_width = approach(bar_width, bar_hide ? 0 : shade_width.value_or(look.width), sliding_speed);
  const double target = shade_bottom.value_or(view().bottom);
  drawn_bottom = approach(bottom(), std::min(target, view().bottom), drawing_up_speed);
  if (*drawn_bottom >= view().bottom) drawn_bottom.reset();
}

double PartsBar::bottom() const { return std::min(drawn_bottom.value_or(view().bottom), view().bottom); }

void PartsBar::on_draw(Canvas& canvas) {
  if (look.board) {
    // The picture is wider than the bar by its frame, which must slide out of sight too.
    const Sprite board = builtin("spr_parts_bar");
    const double right_edge = view().left + board.width() * bar_width / look.width;
    canvas.draw(board, {right_edge - board.width() / 2, view().centre().y},
                {.scale = {1, std::max(1.0, view().height() / board.height())}});
  }
  canvas.fill(Rect::at(view().top_left(), {bar_width, bottom() - view().top}), shade);
}

Mask bar_touch_area(const GameObject& piece) { return Mask::of(piece.builtin("spr_mask_puzzle")); }

Placement pulled_from_bar(const Sprite& picture, Vec2 pos, Vec2 bar_place, Vec2 cell) {
  const double grown = clamp01((pos.x - bar_place.x) / growing_distance);
  const double bar_scale = std::min(sprite_scale_box(cell, picture), greatest_scale);
  const double scale = lerp(bar_scale, 1, grown);
  // A lopsided picture is brought to the middle of its cell.
  return {pos - picture.opaque_box().centre() * scale * (1 - grown), both(scale)};
}

}  // namespace wf
