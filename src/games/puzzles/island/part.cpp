/*
 * Draws a boat's part at a size that depends on how far it has left the bar, and gives the shared
 * bar part the dock puzzles' rules and sounds. The bar scale, the touch box and the banner check
 * all start from the sprite's own size. Once the part is placed, the boat's scale alone decides
 * how it is drawn.
 */
#include "games/puzzles/island/part.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "platform/services/outside_services.hpp"

#include "services/ads/banner_rules.hpp"

namespace wf::island_puzzle {
namespace {

constexpr std::string_view sounds = "island_game/sound/option/";
constexpr double least_touch = 150;
constexpr double banner_gap = 10;

constexpr double bar_depth = -23;
constexpr BarPart::Rules island_rules{.snap_distance = 70,
                                      .drop = BarPart::Drop::first,
                                      .snap_speed = 15,
                                      .snap_end_pace = 0.4,
                                      .return_speed = 12,
                                      .return_speed_per_pixel = 0.1,
                                      .closing_up_speed = 20,
                                      .bar_depth = bar_depth,
                                      .hinted_depth = -49,
                                      .held_depth = -49,
                                      .hidden_below_view = false,
                                      .cell = IslandPart::cell};

}  // namespace

IslandPart::IslandPart(Ref<PuzzleBoard> board, int boat, int ind, Sprite picture, double placed_depth,
                       double full_scale)
    : BarPart(std::move(board), island_rules, kind_of(boat, ind), std::move(picture), placed_depth),
      boat(boat),
      picture_ind(ind),
      full_scale(full_scale) {}

double IslandPart::island_bar_scale() const {
  const Vec2 size = sprite().size();
  // An empty picture would make the divisions below divide by zero.
  if (size.x <= 0 || size.y <= 0) return 1;
  // The smaller ratio keeps the whole picture in the cell, and 1.0 stops small ones from being
  // enlarged: 352 x 118 gives 0.5.
  return std::min({cell.x / size.x, cell.y / size.y, 1.0});
}

double IslandPart::drawn_scale() const {
  if (placed) return full_scale;
  // Only the pull to the right counts: 75 px gives 0.5, halfway between the two scales, and a pull
  // to the left stays at 0.
  const double grown = std::clamp((pos.x - bar_place.x) / growing_distance, 0.0, 1.0);
  return std::lerp(island_bar_scale(), full_scale, grown);
}

void IslandPart::cue(Cue cue) {
  switch (cue) {
    case Cue::taken: sndPlay(fmt::format("{}gc_drag_start", sounds)); break;
    case Cue::fits: sndPlay(fmt::format("{}gc_drag_success", sounds)); break;
    case Cue::missed: sndPlay(fmt::format("{}gc_drag_fail", sounds)); break;
  }
}

void IslandPart::touch_in_bar() {
  const double shown = island_bar_scale();
  const Vec2 size = sprite().size();
  // Dividing by the scale and multiplying back keeps the 150 px as drawn: a 100 x 100 picture
  // gives a half of 75, a 200 x 100 one 88.
  const double half = std::max({size.x, size.y, least_touch / shown}) * shown / 2;
  mask = Mask::box({-half, -half, half, half});
}

void IslandPart::keep_in_view() {
  if (!switches().ad || !island_can_banner_create(world()) || !world().platform().services.ads.banner_on_display()) {
    return;
  }
  const Vec2 banner = get_banner_size(world());
  const Vec2 half = sprite().size() * drawn_scale() / 2;
  const Rect all = view();
  // Both tests must hold, and the part then moves down only, to lie the gap below the banner.
  if (pos.y - half.y < all.top + banner.y && pos.x - half.x < all.left + banner.x + banner_gap) {
    pos.y = all.top + banner.y + banner_gap + half.y;
  }
}

void IslandPart::on_room_start() {
  if (md) on_release();
}

void IslandPart::on_draw(Canvas& canvas) { canvas.draw(figure, pos, {.scale = both(drawn_scale())}); }

}  // namespace wf::island_puzzle
