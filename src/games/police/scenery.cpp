#include "games/police/scenery.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/rooms/background.hpp"
#include "games/police/parts.hpp"
#include "games/police/road/segment.hpp"

namespace wf::police {
namespace {

constexpr std::string_view folder = "game_policeracing/race/bg/";
constexpr double wrap_behind = 2272;
constexpr double wrap_ahead = 3572;
constexpr double rise_share = 0.7;
constexpr double strip_y = 130;
constexpr double strip_layer_step = 200;
constexpr double flower_below = 64;
constexpr double first_flower_x = 64;
constexpr double second_flower_x = 160;
/// Where each layer's pictures lie, from the far one, and the scale at which its hills and what stands on them are
/// made: the largest at which it shows them. The far two are made paler, as under a haze of the sky.
struct LayerPictures {
  std::string_view folder;
  double made_at;
};
constexpr std::array<LayerPictures, 3> layer_pictures{{{"far/", 0.4}, {"middle/", 0.7}, {"", 1}}};

/// Below its wavy top line, which dips at most 40 px, each meadow strip is opaque; with a little to spare.
constexpr double strip_solid_below = 48;

/// Below this row of its picture a meadow strip is solid from side to side, and is drawn without blending; the rows
/// above it, about its wavy top, are blended.
constexpr double strip_blended_above = 49;

/// A hill's picture is opaque from one side to the other below the height of its lower end: 250 and 233 rows down of
/// the near layer's 600, for the first hill and the second; with a little to spare, in those rows.
constexpr std::array<double, 2> hill_solid_below{254, 237};

/// Draws a picture from its top-left corner at `at`, down to `cut` only: what lies lower stands behind a meadow
/// strip, and would cost time for nothing.
void draw_above(Canvas& canvas, const Sprite& picture, Vec2 at, Vec2 scale, double cut) {
  const double rows = (cut - at.y) / scale.y;
  if (rows <= 0) return;
  if (rows >= picture.height()) return canvas.draw(picture, at, {.scale = scale});
  canvas.draw_part(picture, {0, 0, picture.width(), rows}, at, {.scale = scale});
}

/// The near meadow runs this many times as fast across the screen as the road does.
constexpr double near_speed = 1.25;
/// Its top is found at columns this far apart, from a little left of the view to a little right of it, so that a
/// camera that has moved on since still finds the meadow under the whole view.
constexpr double column_step = 32;
constexpr int columns_beyond = 4;
/// Where the lowest road steps down, the meadow's top comes down no steeper than this, a pixel down for a pixel across.
constexpr double steepest_top = 1;
constexpr int slope_reach = 8;
/// Below the meadow's picture its lowest row goes on, as far down as the tallest screen can show.
constexpr double meadow_ground_depth = 700;
/// The meadow's bushes, flowers and stones stand in places of this width along its pattern, at most one in each.
constexpr double thing_place = 150;

/// Under a bridge the meadow dips this much deeper, so that the planks sag clear of it with the car on them.
constexpr double under_bridge = 60;

/// How far down the meadow's top must stay at that place: below the lowest road line, as a tunnel's lower road lies
/// under its upper one. Over a gap, under a bridge, the line runs straight from the road on one side to the road on the
/// other, and the meadow dips under it.
std::optional<double> lowest_clear_line(World& world, double x) {
  std::optional<double> lowest;
  std::optional<std::pair<double, double>> left, right;  // the nearest end on each side: its x and its height
  for (Segment& segment : world.all<Segment>()) {
    if (x >= segment.pos.x && x <= segment.right_x()) {
      const double line = road_height(segment, x);
      if (!lowest || line > *lowest) lowest = line;
    } else if (segment.right_x() < x) {
      if (!left || segment.right_x() > left->first) left = {segment.right_x(), segment.end_height};
    } else if (!right || segment.pos.x < right->first) {
      right = {segment.pos.x, segment.column_heights[0]};
    }
  }
  if (lowest) return lowest;
  if (left && right) {
    const double share = (x - left->first) / (right->first - left->first);
    return left->second + (right->second - left->second) * share + under_bridge;
  }
  if (left) return left->second;
  if (right) return right->second;
  return std::nullopt;
}

/// Below this line everything drawn before the road and the near meadow, across `left` to `right` within the view,
/// is hidden by the road and its earth, or by the meadow, down to the view's bottom; none if neither covers some of it.
/// The line keeps a little clear of the road's top, for the pixels that the road's edge only partly covers.
std::optional<double> hidden_below(World& world, double left, double right) {
  constexpr double edge = 2;
  const Rect view = world.camera;
  left = std::max(left, view.left);
  right = std::min(right, view.right);
  if (!(right > left)) return std::nullopt;
  struct Cover {
    double left, right, top;
  };
  std::vector<Cover> covers;
  std::vector<double> breaks{left, right};
  for (const Segment& segment : world.all<Segment>()) {
    if (segment.right_x() <= left || segment.pos.x >= right) continue;
    const auto band = segment.hides();
    if (!band || band->second < view.bottom) continue;
    covers.push_back({segment.pos.x, segment.right_x(), band->first + edge});
    for (const double end : {segment.pos.x, segment.right_x()}) {
      if (end > left && end < right) breaks.push_back(end);
    }
  }
  const auto meadow = world.find<NearMeadow>();
  std::ranges::sort(breaks);
  double line = view.top;
  for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
    const double from = breaks[i], to = breaks[i + 1];
    if (!(to > from)) continue;
    std::optional<double> highest = meadow ? meadow->hides_below(from, to) : std::nullopt;
    for (const Cover& cover : covers) {
      if (cover.left <= from && cover.right >= to && (!highest || cover.top < *highest)) highest = cover.top;
    }
    if (!highest) return std::nullopt;
    line = std::max(line, *highest);
  }
  return line;
}

/// A number that stands for a place of the meadow's pattern, the same each time that place comes into view.
std::uint32_t place_hash(std::int64_t place) {
  auto n = static_cast<std::uint32_t>(place * 2654435761LL);
  n ^= n >> 15;
  n *= 2246822519U;
  n ^= n >> 13;
  return n;
}

}  // namespace

std::array<Countryside::Layer, 3> Countryside::load_layers(const GameObject& owner) {
  std::array<Layer, 3> layers;
  for (std::size_t at = 0; at < layers.size(); ++at) {
    Layer& layer = layers.at(at);
    const LayerPictures& where = layer_pictures.at(at);
    layer.made_at = where.made_at;
    // The near layer's are the pictures as drawn; a far layer's are named after the near one's, in its folder.
    const std::string prefix =
        where.folder.empty() ? "" : fmt::format("{}_", where.folder.substr(0, where.folder.size() - 1));
    const auto picture = [&](std::string_view file, std::string_view name) {
      Sprite loaded =
          owner.loadSprite(fmt::format("{}{}{}", folder, where.folder, file), fmt::format("pr_{}{}", prefix, name));
      loaded.set_origin({});
      return loaded;
    };
    layer.loop_strip = picture("hill_loop.png", "hill_loop");
    layer.flower_1 = picture("hill_flower_1.png", "hill_flower_1");
    layer.flower_2 = picture("hill_flower_2.png", "hill_flower_2");
    for (int i = 0; i < 12; ++i) {
      layer.pictures.at(house_0 + i) = picture(fmt::format("house_{}.png", i), fmt::format("house_{}", i));
    }
    layer.pictures.at(tree_1) = picture("tree_1.png", "tree_1");
    layer.pictures.at(tree_2) = picture("tree_2.png", "tree_2");
    layer.pictures.at(bench) = picture("lavka.png", "lavka");
    layer.pictures.at(flower) = picture("flower.png", "flower");
    layer.pictures.at(bush_1) = picture("bush_1.png", "bush_1");
    layer.pictures.at(bush_2) = picture("bush_2.png", "bush_2");
    layer.pictures.at(bush_3) = picture("bush_3.png", "bush_3");
    layer.pictures.at(hill_1) = picture("hill_1.png", "hill_1");
    layer.pictures.at(hill_2) = picture("hill_2.png", "hill_2");
  }
  return layers;
}

void Countryside::on_create() {
  reseed_from_clock(world());
  layers = load_layers(*this);

  Random& dice = random();
  for (int layer = 0; layer < 3; ++layer) {
    for (int i = 0; i < 3; ++i) {
      Hill& hill = hill_arr.at(3 * layer + i);
      const double x = -500 + 700 * i;
      switch (layer) {
        case 0:
          hill.base = {x + dice.whole(-100, 150), 100};
          hill.s = dice.real(0.3, 0.4);
          hill.parallax = 0.8;
          break;
        case 1:
          hill.base = {x + dice.whole(-100, 150), static_cast<double>(dice.whole(110, 160))};
          hill.s = dice.real(0.5, 0.7);
          hill.parallax = 0.6;
          break;
        default:
          hill.base = {x + dice.whole(-200, 300), static_cast<double>(dice.whole(230, 280))};
          hill.s = dice.real(0.9, 1);
          hill.parallax = 0.4;
          break;
      }
      hill.drawn = hill.base;
      dress(hill);
    }
    strips.at(layer).flower_order = layer == 1 ? 2 : 1;
  }
}

void Countryside::on_destroy() {
  if (const auto sky = world().find<obj_bg>()) sky->hidden_below = nullptr;
}

std::optional<double> Countryside::sky_hidden_below() const {
  const Rect view = world().camera;
  const std::optional<double> road = hidden_below(world(), view.left, view.right);
  const Sprite& loop_strip = layers.back().loop_strip;
  const double width = loop_strip.width();
  if (!loop_strip || !(width > 0)) return road;
  // Each strip is opaque below its wavy top, down to the next one's, and the last one to its picture's bottom.
  const bool across = std::ranges::all_of(strips, [&](const Strip& strip) {
    return strip.drawn.x <= view.left && strip.drawn.x + 3 * width >= view.right;
  });
  if (!across) return road;
  const double strips_bottom = strips.back().drawn.y + strip_layer_step * (strips.size() - 1) + loop_strip.height();
  if (strips_bottom < view.bottom && (!road || *road > strips_bottom)) return road;
  const double strips_top = strips.front().drawn.y + strip_solid_below;
  return road ? std::min(*road, strips_top) : strips_top;
}

void Countryside::dress(Hill& hill) {
  Random& dice = random();
  hill.kind = dice.chance(0.5) ? hill_1 : hill_2;
  const auto h = [](int i) { return static_cast<Kind>(house_0 + i); };
  struct Slot {
    std::vector<Kind> candidates;
    Vec2 offset;
    int shown_in;  // shown with a chance of (shown_in - 1) in shown_in; 1 always
  };
  const std::vector<Slot> slots{
      {{bush_1, bush_2, bush_3}, {400, -52}, 3},
      {{bush_1, bush_2, bush_3}, {695, -42}, 3},
      {{h(0), h(1), h(3), h(4), h(5), tree_1}, {544, -192}, 1},
      {{h(0), h(1), h(2), h(3), h(4), h(5), h(6), h(7), h(10), tree_2}, {352, -96}, 2},
      {{h(0), h(1), h(3), h(4), h(5), h(10), tree_1}, {800, -128}, 2},
      {{bush_1, bush_2, bush_3}, {860, 70}, 3},
      {{h(0), h(1), h(2), h(3), h(4), h(5), h(6), h(7), h(10), tree_1, tree_2}, {160, 0}, 1},
      {{h(0), h(1), h(3), h(4), h(5), h(10), tree_1}, {992, -32}, 2},
      {{bush_1, bush_2, bush_3}, {370, 110}, 3},
      {{h(0), h(1), h(2), h(3), h(4), h(5), h(6), h(7), h(9), h(10), h(11), tree_1, tree_2}, {480, 96}, 2},
      {{tree_2, bench, flower, h(6), h(7), h(9), h(11)}, {256, 224}, 1},
      {{h(0), h(1), h(2), h(3), h(4), h(5), h(7), h(8), h(9), h(10), h(11), tree_1, tree_2, bench, flower},
       {800, 160},
       2},
      {{h(2), h(7), h(8), h(9), h(10), h(11), tree_2, bench, flower}, {1152, 224}, 2},
  };
  hill.decorations.clear();
  for (const Slot& slot : slots) {
    Decoration& decoration = hill.decorations.emplace_back();
    decoration.kind = dice.pick(slot.candidates);
    decoration.offset = slot.offset;
    decoration.mirror = dice.chance(0.5) ? 1 : -1;
    decoration.shown = slot.shown_in == 1 || dice.whole(1, slot.shown_in) != 1;
  }
}

void Countryside::on_end_step() {
  if (const auto sky = world().find<obj_bg>(); sky && !sky->hidden_below) {
    sky->hidden_below = [self = Ref<const Countryside>(this)]() -> std::optional<double> {
      return self ? self->sky_hidden_below() : std::nullopt;
    };
  }
  const RaceParts& control = race();
  const Vec2 shift{control.camera.x - screen().view_x, control.camera.y - screen().view_y};
  for (Hill& hill : hill_arr) {
    hill.drawn = {hill.base.x + shift.x * hill.parallax, hill.base.y + shift.y * rise_share};
    if (hill.drawn.x < shift.x - wrap_behind) {
      hill.base.x += wrap_ahead;
      dress(hill);
    }
  }
  const double width = layers.back().loop_strip.width();
  for (int layer = 0; layer < 3; ++layer) {
    Strip& strip = strips.at(layer);
    const double factor = 0.8 - 0.25 * layer;
    const auto place = [&] { strip.drawn = {strip.start_x + shift.x * factor, strip_y + shift.y * rise_share}; };
    place();
    if (width > 0 && strip.drawn.x < shift.x - 1.5 * width) {
      strip.start_x += width;
      strip.flower_order = 3 - strip.flower_order;
      place();
    }
  }
}

void Countryside::on_draw(Canvas& canvas) {
  for (int layer = 0; layer < 3; ++layer) draw_layer(canvas, layer);
}

void Countryside::draw_layer(Canvas& canvas, int layer) const {
  const Rect view = world().camera;
  // What lies below the road's top hides behind it: drawn only above that line, through a clip, which leaves every
  // pixel above it as it was.
  const auto above_road = [&](double left, double right, double drawn_to, const auto& draw) {
    const std::optional<double> cut = hidden_below(world(), left, right);
    if (!cut || *cut >= drawn_to) return draw();
    const auto clip = canvas.clip({view.left, view.top, view.right, *cut});
    draw();
  };
  const auto strip_top = [&](int of) { return strips.at(of).drawn.y + strip_layer_step * of; };
  const double hills_cut = strip_top(layer) + strip_solid_below;
  const Layer& pictures = layers.at(layer);
  for (int i = 0; i < 3; ++i) {
    const Hill& hill = hill_arr.at(3 * layer + i);
    // The layer's pictures are made at `made_at`: a hill of scale s draws them at s / made_at, which covers what the
    // pictures as drawn cover at s. Lengths along the hill are in the pictures' units as drawn.
    const double s = hill.s / pictures.made_at;
    const Sprite& hill_picture = pictures.pictures.at(hill.kind);
    double left = hill.drawn.x;
    double right = hill.drawn.x + hill_picture.width() * s;
    for (const Decoration& decoration : hill.decorations) {
      const Sprite& picture = pictures.pictures.at(decoration.kind);
      if (!decoration.shown || !picture) continue;
      left = std::min(left, hill.drawn.x + decoration.offset.x * hill.s);
      right = std::max(right, hill.drawn.x + decoration.offset.x * hill.s + picture.width() * s);
    }
    above_road(left, right, hills_cut, [&] {
      draw_above(canvas, hill_picture, hill.drawn, both(s), hills_cut);
      for (const Decoration& decoration : hill.decorations) {
        const Sprite& picture = pictures.pictures.at(decoration.kind);
        if (!decoration.shown || !picture) continue;
        const double across = decoration.offset.x * hill.s + (decoration.mirror < 0 ? picture.width() * s : 0);
        draw_above(canvas, picture, hill.drawn + Vec2{across, decoration.offset.y * hill.s}, {s * decoration.mirror, s},
                   hills_cut);
      }
    });
  }
  const Sprite& loop_strip = pictures.loop_strip;
  const Sprite& flower_1 = pictures.flower_1;
  const Sprite& flower_2 = pictures.flower_2;
  if (!loop_strip || !flower_1 || !flower_2) return;
  const double width = loop_strip.width();
  const double strip_cut =
      layer + 1 < 3 ? strip_top(layer + 1) + strip_solid_below : strip_top(layer) + loop_strip.height();
  // Where the next layer's hills stand, their opaque bodies hide the strip below their lower ends; there it is drawn
  // only down to them.
  struct Cover {
    double left, right, top;
  };
  std::vector<Cover> covers;
  std::vector<double> breaks;
  if (layer + 1 < 3) {
    const Layer& nearer = layers.at(layer + 1);
    for (int i = 0; i < 3; ++i) {
      const Hill& hill = hill_arr.at(3 * (layer + 1) + i);
      const Sprite& hill_picture = nearer.pictures.at(hill.kind);
      if (!hill_picture) continue;
      const double s = hill.s / nearer.made_at;
      // At its edges the filtering blends a picture's outermost texels with what lies beyond them.
      const double edge = 2 + s;
      const double top =
          hill.drawn.y + hill_solid_below.at(static_cast<std::size_t>(hill.kind - hill_1)) * hill.s + edge;
      if (top >= strip_cut || hill.drawn.y + hill_picture.height() * s < strip_cut) continue;
      const Cover cover{hill.drawn.x + edge, hill.drawn.x + hill_picture.width() * s - edge, top};
      if (!(cover.right > cover.left)) continue;
      covers.push_back(cover);
      breaks.push_back(cover.left);
      breaks.push_back(cover.right);
    }
  }
  std::ranges::sort(breaks);
  const auto bottom_over = [&](double from, double to) {
    double bottom = strip_cut;
    for (const Cover& cover : covers) {
      if (cover.left <= from && cover.right >= to) bottom = std::min(bottom, cover.top);
    }
    return bottom;
  };
  // Each tile's pieces of equal depth; the solid rows of all of them first and then their blended tops, so that the
  // strip takes two batches, as the pieces lie side by side.
  struct Piece {
    Vec2 at;
    double from, to, bottom;
  };
  std::vector<Piece> pieces;
  for (int k = 0; k < 3; ++k) {
    const Vec2 at = strips.at(layer).drawn + Vec2{k * width, strip_layer_step * layer};
    const double left = std::max(at.x, view.left);
    const double right = std::min(at.x + width, view.right);
    if (!(right > left)) continue;
    std::vector<double> ends{left};
    for (const double end : breaks) {
      if (end > left && end < right) ends.push_back(end);
    }
    ends.push_back(right);
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
      const double bottom = bottom_over(ends[i], ends[i + 1]);
      if (!pieces.empty() && pieces.back().at.x == at.x && pieces.back().bottom == bottom) {
        pieces.back().to = ends[i + 1];
      } else {
        pieces.push_back({at, ends[i], ends[i + 1], bottom});
      }
    }
  }
  const auto draw_rows = [&](const Piece& piece, double top, double bottom) {
    const double rows = std::min(bottom, piece.at.y + loop_strip.height()) - piece.at.y - top;
    if (!(rows > 0)) return;
    const double u = piece.from - piece.at.x;
    canvas.draw_part(loop_strip, {u, top, u + piece.to - piece.from, top + rows}, piece.at + Vec2{u, top});
  };
  above_road(view.left, view.right, strip_cut, [&] {
    for (const Piece& piece : pieces) draw_rows(piece, strip_blended_above, piece.bottom);
    for (const Piece& piece : pieces) draw_rows(piece, 0, std::min(piece.bottom, piece.at.y + strip_blended_above));
    for (int k = 0; k < 3; ++k) {
      const Vec2 at = strips.at(layer).drawn + Vec2{k * width, strip_layer_step * layer};
      const bool first_kind = (strips.at(layer).flower_order == 1) == (k != 1);
      canvas.draw(first_kind ? flower_1 : flower_2,
                  at + Vec2{first_kind ? first_flower_x : second_flower_x, flower_below});
    }
  });
}

void NearMeadow::on_create() {
  const auto picture = [&](std::string_view file) { return loadSprite(fmt::format("{}{}", folder, file)); };
  meadow = picture("near_meadow.png");
  meadow.set_origin({});
  things = {picture("near_bush_1.png"), picture("near_bush_2.png"), picture("near_flowers.png"),
            picture("near_stone.png")};
}

void NearMeadow::on_end_step() {
  const Rect view = world().camera;
  first_x = std::floor(view.left / column_step) * column_step - columns_beyond * column_step;
  const auto count = static_cast<std::size_t>(std::ceil(view.width() / column_step)) + 2 * columns_beyond + 1;
  std::vector<double> lowest(count);
  for (std::size_t i = 0; i < count; ++i) {
    lowest[i] =
        lowest_clear_line(world(), first_x + column_step * static_cast<double>(i)).value_or(view.bottom) + below_road;
  }
  tops.assign(count, 0);
  for (std::size_t i = 0; i < count; ++i) {
    double top = lowest[i];
    for (int j = -slope_reach; j <= slope_reach; ++j) {
      const auto k = static_cast<std::ptrdiff_t>(i) + j;
      if (k < 0 || k >= static_cast<std::ptrdiff_t>(count)) continue;
      top = std::max(top, lowest[static_cast<std::size_t>(k)] - steepest_top * column_step * std::abs(j));
    }
    tops[i] = top;
  }
  pattern_shift = (near_speed - 1) * view.left;
}

double NearMeadow::top_at(double x) const {
  if (tops.empty()) return world().camera.bottom;
  const double at = std::clamp((x - first_x) / column_step, 0.0, static_cast<double>(tops.size() - 1));
  const auto i = static_cast<std::size_t>(std::floor(at));
  const std::size_t next = std::min(i + 1, tops.size() - 1);
  return tops[i] + (tops[next] - tops[i]) * (at - static_cast<double>(i));
}

std::optional<double> NearMeadow::hides_below(double left, double right) const {
  // The meadow's picture is opaque below its grassy edge, and what is stretched under it too; a little lower, the
  // filtering of its edge no longer reaches.
  constexpr double opaque_below_top = 24;
  if (tops.empty() || !meadow || !visible) return std::nullopt;
  // Its strip's top runs straight from column to column, and those nearest may lie a column beyond either end.
  left -= column_step;
  right += column_step;
  double lowest = std::max(top_at(left), top_at(right));
  for (std::size_t i = 0; i < tops.size(); ++i) {
    const double x = first_x + column_step * static_cast<double>(i);
    if (x > left && x < right) lowest = std::max(lowest, tops[i]);
  }
  return lowest + opaque_below_top;
}

void NearMeadow::on_draw(Canvas& canvas) {
  const Rect view = world().camera;
  if (tops.empty() || !meadow || *std::ranges::min_element(tops) > view.bottom) return;
  const double width = meadow.width();
  const double height = meadow.height();
  const double from = view.left - column_step;
  const double to = view.right + column_step;
  // The pattern's tiles and, under them, the picture's lowest row stretched down, all in one strip whose columns
  // follow the meadow's top. Where one tile meets the next, or the tiles meet the band below, the columns stand at the
  // same place, so the triangles between them have no area.
  constexpr int tile_columns = 16;
  constexpr double lowest_row = 0.995;
  std::vector<Vertex> strip;
  for (double tile = std::floor((from + pattern_shift) / width) * width; tile - pattern_shift < to; tile += width) {
    for (int k = 0; k <= tile_columns; ++k) {
      const double u = static_cast<double>(k) / tile_columns;
      const double x = tile + width * u - pattern_shift;
      const double top = top_at(x);
      strip.push_back({{x, top}, {u, 0}, {}});
      strip.push_back({{x, top + height}, {u, 1}, {}});
    }
  }
  if (strip.empty()) return;
  const auto below = [&](double x) {
    const double bottom = top_at(x) + height - 1;
    return std::pair{Vertex{{x, bottom}, {0.5, lowest_row}, {}},
                     Vertex{{x, bottom + meadow_ground_depth}, {0.5, 1}, {}}};
  };
  strip.push_back(strip.back());
  strip.push_back(below(strip.back().pos.x).first);
  for (double x = strip.back().pos.x; x >= from - column_step; x -= column_step) {
    const auto [upper, lower] = below(x);
    strip.push_back(upper);
    strip.push_back(lower);
  }
  // Below the line where it is opaque all across the view, it is copied rather than blended, which leaves every pixel
  // as it was and spares reading what lies under it.
  const std::optional<double> opaque_below = hides_below(view.left, view.right);
  if (opaque_below && *opaque_below < view.bottom) {
    {
      auto above = canvas.clip({view.left, view.top, view.right, std::max(*opaque_below, view.top)});
      canvas.draw_strip(strip, meadow);
    }
    auto below = canvas.clip({view.left, std::max(*opaque_below, view.top), view.right, view.bottom});
    auto copied = canvas.blend(Blend::replace);
    canvas.draw_strip(strip, meadow);
  } else {
    canvas.draw_strip(strip, meadow);
  }
  // What stands in the meadow, the farther first: a place's number chooses whether anything stands there, what, and
  // how far down the bank.
  const auto first_place = static_cast<std::int64_t>(std::floor((from - 100 + pattern_shift) / thing_place));
  const auto last_place = static_cast<std::int64_t>(std::ceil((to + 100 + pattern_shift) / thing_place));
  struct Standing {
    const Sprite* picture;
    Vec2 at;
  };
  std::vector<Standing> standing;
  for (std::int64_t place = first_place; place <= last_place; ++place) {
    const std::uint32_t n = place_hash(place);
    if (n % 5 == 0) continue;
    const Sprite& picture = things.at((n >> 4) % things.size());
    if (!picture) continue;
    const double x = static_cast<double>(place) * thing_place + static_cast<double>((n >> 8) % 90) - pattern_shift;
    // Its top rises at most a little over the meadow's top, never up to the verge.
    const double down = picture.height() - 20 + static_cast<double>((n >> 16) % 70);
    standing.push_back({&picture, {x, top_at(x) + down}});
  }
  std::ranges::sort(standing, {}, [](const Standing& each) { return each.at.y - each.at.x * 1e-6; });
  for (const Standing& each : standing) {
    if (each.at.y - each.picture->height() < view.bottom) canvas.draw(*each.picture, each.at);
  }
}

}  // namespace wf::police
