/*
 * Finds the parts of a picture that must be drawn again by comparing its display list with the
 * last one. Each list is cut into pieces, up to six vertices or a whole mesh, with a hash key and
 * a pixel box. Pieces are paired by key and full comparison, then those that draw from a layer
 * painted on since are paired too. Pairs that keep their drawing order stay; the boxes of the
 * others, old and new, are merged on a grid into a few separate parts. The list is then kept for
 * the next comparison, and drawn_over speaks of that same list.
 */
#include "engine/graphics/drawing/changes.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

#include "engine/graphics/drawing/layer.hpp"
#include "engine/graphics/gl/shader.hpp"

namespace wf {
namespace {

/// Two triangles: a quad, as most pictures are drawn.
constexpr int piece_vertices = 6;
/// Rasterising, and the filtering of what is drawn, stay this near a triangle's corners.
constexpr double reach = 1;

// Four floats and four bytes of colour leave no room for padding, whose bytes are undetermined and
// would make equal vertices hash and compare as different.
static_assert(sizeof(PackedVertex) == 5 * sizeof(float), "vertices are compared byte by byte");

// The key only narrows the search for a match. Different pieces with one key are told apart by
// same, while equal pieces with different keys are merely drawn again.
class Hash {
 public:
  template <class Value>
  void add(const Value& value) {
    add_bytes(&value, sizeof(value));
  }
  void add_bytes(const void* bytes, std::size_t count) {
    for (const auto* byte = static_cast<const unsigned char*>(bytes); count-- > 0; ++byte) {
      value_ = (value_ ^ *byte) * 1099511628211ULL;
    }
  }
  void add(const Rect& rect) {
    for (const double side : {rect.left, rect.top, rect.right, rect.bottom}) add(side);
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ULL;
};

// Effects are compared by content, as two frames may hold separate objects with the same values.
// The order of the values counts, and sheets are equal only if they are the same object.
bool same_effect(const Effect* a, const Effect* b) {
  if (a == b) return true;
  if (!a || !b || a->shader != b->shader || a->values.size() != b->values.size()) return false;
  return std::ranges::equal(a->values, b->values, [](const Effect::Value& x, const Effect::Value& y) {
    return x.name == y.name && x.numbers == y.numbers && x.count == y.count && x.sheet == y.sheet;
  });
}

// Unlike the defaulted operator==, which compares the effect pointers, this looks into the
// effects, so separate but equal ones do not force a redraw.
bool same_settings(const Settings& a, const Settings& b) {
  return a.view == b.view && a.clip == b.clip && a.blend == b.blend && a.alpha_threshold == b.alpha_threshold &&
         a.write_colour == b.write_colour && a.write_alpha == b.write_alpha &&
         same_effect(a.effect.get(), b.effect.get());
}

std::uint64_t hash_of(const Settings& settings) {
  Hash hash;
  hash.add(settings.view);
  hash.add(settings.clip.has_value());
  if (settings.clip) hash.add(*settings.clip);
  hash.add(settings.blend);
  hash.add(settings.alpha_threshold.value_or(-1));
  hash.add(settings.write_colour);
  hash.add(settings.write_alpha);
  if (const Effect* effect = settings.effect.get()) {
    hash.add(effect->shader);
    for (const Effect::Value& value : effect->values) {
      hash.add_bytes(value.name.data(), value.name.size());
      hash.add(value.numbers);
      hash.add(value.sheet.get());
    }
  }
  return hash.value();
}

bool same_background(const std::optional<Paint>& a, const std::optional<Paint>& b) {
  if (!a || !b) return !a && !b;
  return a->colour == b->colour && a->alpha == b->alpha;
}

/// The longest run of pieces, in the order of the new list, whose matches in the old one keep their order too.
std::vector<bool> kept_in_order(const std::vector<int>& matches) {
  std::vector<int> ends;  // for each length, the piece that ends the best run of it so far
  std::vector<int> before(matches.size(), -1);
  // For matches {2, 0, 1, -1, 3}, piece 1 replaces piece 0 as the best run of one, pieces 2 and 4
  // lengthen it, and pieces 1, 2 and 4 are kept. An old piece is matched at most once, so no two
  // matches are equal.
  for (int piece = 0; piece < static_cast<int>(matches.size()); ++piece) {
    if (matches[piece] < 0) continue;
    // ends is sorted by the old piece that each entry matches, which the binary search needs.
    // Replacing the first entry not below this match keeps it sorted and leaves the run lengths as
    // they are.
    const auto place = std::ranges::lower_bound(ends, matches[piece], {}, [&](int end) { return matches[end]; });
    if (place != ends.begin()) before[piece] = *std::prev(place);
    if (place == ends.end()) {
      ends.push_back(piece);
    } else {
      *place = piece;
    }
  }
  std::vector<bool> kept(matches.size(), false);
  for (int piece = ends.empty() ? -1 : ends.back(); piece >= 0; piece = before[piece]) kept[piece] = true;
  return kept;
}

double area(const Rect& rect) { return rect.width() * rect.height(); }

// Gives null for a mesh, for plain colours and for sheets of other kinds, so only vertices drawn
// from a layer reach the matching of painted surfaces.
const Layer* layer_of(const Batch& batch) {
  return batch.mesh ? nullptr : dynamic_cast<const Layer*>(batch.source.sheet);
}

/// Where the part of a picture, from 0 to 1 across it, lands in the pixels of a quad of six vertices drawn from it as
/// the canvas draws one: none if the piece is not such a quad.
std::optional<Rect> landing(std::span<const PackedVertex> quad, const Rect& part, Vec2 view_corner, Vec2 scale) {
  if (quad.size() != piece_vertices) return {};
  const auto place = [&](const PackedVertex& vertex) { return (Vec2{vertex.x, vertex.y} - view_corner) * scale; };
  const auto uv = [](const PackedVertex& vertex) { return Vec2{vertex.u, vertex.v}; };
  // The place is an affine map of the uv, from the first triangle.
  const Vec2 along_u = uv(quad[1]) - uv(quad[0]);
  const Vec2 along_v = uv(quad[2]) - uv(quad[0]);
  const double det = along_u.x * along_v.y - along_u.y * along_v.x;
  if (std::abs(det) < 1e-9) return {};
  const Vec2 to_u = place(quad[1]) - place(quad[0]);
  const Vec2 to_v = place(quad[2]) - place(quad[0]);
  const auto mapped = [&](Vec2 point) {
    // With uv corners (0, 0), (1, 0) and (0, 1), the determinant is 1 and the point (0.25, 0.5)
    // gives a = 0.25 and b = 0.5: a quarter of one edge plus half of the other.
    const Vec2 d = point - uv(quad[0]);
    const double a = (d.x * along_v.y - d.y * along_v.x) / det;
    const double b = (along_u.x * d.y - along_u.y * d.x) / det;
    return place(quad[0]) + to_u * a + to_v * b;
  };
  // Both triangles must lie on that map.
  for (const PackedVertex& vertex : quad) {
    if (distance(mapped(uv(vertex)), place(vertex)) > 0.01) return {};
  }
  Rect box = Rect::at(mapped(part.top_left()), {});
  for (const Vec2 corner : {Vec2{part.right, part.top}, part.bottom_right(), Vec2{part.left, part.bottom}}) {
    box = box.joined(Rect::at(mapped(corner), {}));
  }
  return box;
}

}  // namespace

std::vector<FrameChanges::Piece> FrameChanges::pieces_of(const DisplayList& list, PixelSize size,
                                                         std::vector<Rect>& batch_boxes) {
  const Rect picture{0, 0, 1.0 * size.width, 1.0 * size.height};
  std::vector<std::uint64_t> settings_keys;
  settings_keys.reserve(list.settings.size());
  for (const Settings& settings : list.settings) settings_keys.push_back(hash_of(settings));

  std::vector<Piece> pieces;
  batch_boxes.assign(list.batches.size(), {});
  for (int index = 0; index < static_cast<int>(list.batches.size()); ++index) {
    const Batch& batch = list.batches[index];
    const Settings& settings = list.settings[batch.settings];
    // A view 400 wide shown over 800 pixels gives a scale of 2, so x = 110 in a view that starts
    // at 100 lands at pixel 20.
    const Vec2 scale = Vec2{picture.width(), picture.height()} / settings.view.size();
    const auto in_pixels = [&](const PackedVertex& vertex) {
      return (Vec2{vertex.x, vertex.y} - settings.view.top_left()) * scale;
    };
    // A shader that moves the vertices may draw anywhere within the clip, which holds whatever it draws.
    const bool anywhere = settings.effect && settings.effect->shader->moves_vertices();
    // A shader that moves vertices may land them anywhere, but never outside the clip.
    Rect reachable = picture;
    if (settings.clip) {
      const Rect clip =
          Rect::at((settings.clip->top_left() - settings.view.top_left()) * scale, settings.clip->size() * scale);
      reachable = clip.grown(reach).within(picture);
    }
    const auto add = [&](std::span<const PackedVertex> vertices, int first) {
      Hash hash;
      // The settings enter by content, because the same settings may have another index in the
      // next list.
      hash.add(settings_keys[batch.settings]);
      hash.add(batch.source.sheet);
      hash.add(batch.source.cell);
      hash.add(batch.source.detail);
      hash.add(batch.source.shrunk);
      hash.add(batch.source.solid);
      hash.add(batch.mesh.get());
      hash.add_bytes(vertices.data(), vertices.size_bytes());
      Rect box = reachable;
      if (!anywhere && !vertices.empty()) {
        box = Rect::at(in_pixels(vertices.front()), {});
        for (const PackedVertex& vertex : vertices) box = box.joined(Rect::at(in_pixels(vertex), {}));
        box = box.grown(reach).within(reachable);
      }
      batch_boxes[index] = batch_boxes[index].width() > 0 ? batch_boxes[index].joined(box) : box;
      pieces.push_back({hash.value(), index, first, box});
    };
    if (batch.mesh) {
      add(batch.mesh->strip, -1);
      continue;
    }
    // The last piece takes what is left: a batch with first = 12 and count = 9 gives pieces at 12
    // and 18, of six and three vertices.
    for (int first = batch.first; first < batch.first + batch.count; first += piece_vertices) {
      const int count = std::min(piece_vertices, batch.first + batch.count - first);
      add(std::span(list.vertices).subspan(first, count), first);
    }
  }
  return pieces;
}

// Decides for certain what equal keys only suggest. Batch and settings indices are not compared,
// only what they lead to, since both can shift from one list to the next.
bool FrameChanges::same(const Frame& before, const Piece& was, const DisplayList& now, const Piece& is,
                        bool from_any_layer) {
  const Batch& old_batch = before.list.batches[was.batch];
  const Batch& new_batch = now.batches[is.batch];
  Source old_source = old_batch.source;
  if (from_any_layer) old_source.sheet = new_batch.source.sheet;
  if (!(old_source == new_batch.source) || old_batch.mesh != new_batch.mesh ||
      !same_settings(before.list.settings[old_batch.settings], now.settings[new_batch.settings])) {
    return false;
  }
  // Two meshes are equal here, as their pointers were compared above; a mesh never equals a piece
  // of vertices.
  if (was.first < 0 || is.first < 0) return was.first == is.first;
  const int count = std::min(piece_vertices, old_batch.first + old_batch.count - was.first);
  if (count != std::min(piece_vertices, new_batch.first + new_batch.count - is.first)) return false;
  return std::memcmp(&before.list.vertices[was.first], &now.vertices[is.first], count * sizeof(PackedVertex)) == 0;
}

FrameChanges::Found FrameChanges::compare(const DisplayList& list, PixelSize size) {
  Found found;
  // pieces_of also fills batch_boxes, so they are there on the early return below too.
  Frame now{list, size, pieces_of(list, size, found.batch_boxes)};
  const Rect picture{0, 0, 1.0 * size.width, 1.0 * size.height};
  const bool comparable = last_.size == size && size.width > 0 && size.height > 0 &&
                          same_background(last_.list.background, list.background);
  if (!comparable) {
    found.parts = {picture};
    last_ = std::move(now);
    return found;
  }

  // Each new piece is matched to the first equal old one that is not yet taken.
  std::vector<int> by_key(last_.pieces.size());
  std::iota(by_key.begin(), by_key.end(), 0);
  // The stable sort keeps pieces with equal keys in drawing order. Of three identical old quads
  // and two new ones, the new ones take the first two, and the third counts as gone.
  std::ranges::stable_sort(by_key, {}, [&](int piece) { return last_.pieces[piece].key; });
  std::vector<bool> taken(last_.pieces.size(), false);
  std::vector<int> matches(now.pieces.size(), -1);
  for (std::size_t piece = 0; piece < now.pieces.size(); ++piece) {
    const Piece& is = now.pieces[piece];
    auto [from, to] =
        std::ranges::equal_range(by_key, is.key, {}, [&](int candidate) { return last_.pieces[candidate].key; });
    for (; from != to; ++from) {
      if (taken[*from] || !same(last_, last_.pieces[*from], list, is)) continue;
      taken[*from] = true;
      matches[piece] = *from;
      break;
    }
  }

  std::vector<std::optional<Rect>> changed_parts(now.pieces.size());
  // Runs after the exact matching, so a piece that did not change is already paired, and before
  // kept_in_order, so painted pairs must keep their order as well.
  match_painted_surfaces(now, taken, matches, changed_parts);

  // Two quads that swapped places give matches {1, 0}. Only one can stay; the other is redrawn at
  // both its new box and its old one, as overlapping pieces may now cover each other differently.
  const std::vector<bool> kept = kept_in_order(matches);
  std::vector<bool> old_kept(last_.pieces.size(), false);
  std::vector<Rect> changed;
  for (std::size_t piece = 0; piece < now.pieces.size(); ++piece) {
    if (kept[piece]) {
      old_kept[matches[piece]] = true;
      if (changed_parts[piece]) changed.push_back(*changed_parts[piece]);
    } else {
      changed.push_back(now.pieces[piece].box);
    }
  }
  for (std::size_t piece = 0; piece < last_.pieces.size(); ++piece) {
    if (!old_kept[piece]) changed.push_back(last_.pieces[piece].box);
  }
  found.parts = joined_parts(changed, size, most_parts);
  found.share = std::accumulate(found.parts.begin(), found.parts.end(), 0.0,
                                [](double sum, const Rect& part) { return sum + area(part); }) /
                area(picture);
  // Only replaced now, since the matching above reads the old frame.
  last_ = std::move(now);
  return found;
}

/// A surface drawn on since it was last drawn is another layer, which goes on from the one drawn then. Drawn from
/// alike, it shows otherwise only where it was drawn on, as long as the drawing reads each of its pixels in place.
void FrameChanges::match_painted_surfaces(const Frame& now, std::vector<bool>& taken, std::vector<int>& matches,
                                          std::vector<std::optional<Rect>>& changed_parts) const {
  std::vector<std::pair<std::uint64_t, int>> old_surfaces;  // the layer's number, and its piece
  for (std::size_t piece = 0; piece < last_.pieces.size(); ++piece) {
    if (taken[piece]) continue;
    if (const Layer* layer = layer_of(last_.list.batches[last_.pieces[piece].batch])) {
      old_surfaces.emplace_back(layer->number(), static_cast<int>(piece));
    }
  }
  if (old_surfaces.empty()) return;
  const Rect picture{0, 0, 1.0 * now.size.width, 1.0 * now.size.height};
  for (std::size_t piece = 0; piece < now.pieces.size(); ++piece) {
    const Piece& is = now.pieces[piece];
    if (matches[piece] >= 0 || is.first < 0) continue;
    const Batch& batch = now.list.batches[is.batch];
    const Layer* layer = layer_of(batch);
    if (!layer) continue;
    const Settings& settings = now.list.settings[batch.settings];
    // An effect that reads elsewhere could show a painted pixel at any place, so such a piece is
    // redrawn whole.
    if (settings.effect && !settings.effect->shader->reads_in_place()) continue;
    for (const auto& [number, old] : old_surfaces) {
      if (taken[old]) continue;
      // No rectangle means that the new layer does not know the old one as a forebear; an empty
      // one means that nothing was drawn since.
      const std::optional<Rect> painted = layer->changed_since(number);
      if (!painted || !same(last_, last_.pieces[old], now.list, is, true)) continue;
      const int count = std::min(piece_vertices, batch.first + batch.count - is.first);
      const Vec2 scale = Vec2{picture.width(), picture.height()} / settings.view.size();
      // A pixel more on every side, for the filtering that reads its neighbours.
      const Rect part = painted->grown(1);
      const Vec2 size = layer->cell_size();
      const std::optional<Rect> lands =
          landing(std::span(now.list.vertices).subspan(is.first, count),
                  {part.left / size.x, part.top / size.y, part.right / size.x, part.bottom / size.y},
                  settings.view.top_left(), scale);
      if (!lands) continue;
      taken[old] = true;
      matches[piece] = old;
      const Rect box = lands->grown(reach).within(is.box);
      // The test is on painted itself, as lands was widened by a pixel and can have an area even
      // when nothing was drawn. Without a box the piece stays matched and adds nothing to redraw.
      changed_parts[piece] = painted->width() > 0 && painted->height() > 0 ? std::optional(box) : std::nullopt;
      break;
    }
  }
}

// Pieces that lie over each other each count: two that fill the picture, drawn within a part
// covering half of it, give 1. Parts that overlap would be counted twice, so they should be apart.
double FrameChanges::drawn_over(std::span<const Rect> parts) const {
  const double picture = 1.0 * last_.size.width * last_.size.height;
  if (!(picture > 0)) return 0;
  double drawn = 0;
  for (const Piece& piece : last_.pieces) {
    for (const Rect& part : parts) {
      const Rect seen = piece.box.within(part);
      if (seen.width() > 0 && seen.height() > 0) drawn += area(seen);
    }
  }
  return drawn / picture;
}

// Marks the grid cells that the boxes touch, turns the marks into rectangles and joins these until
// few enough are left. Joining needs a pair, so the limit must be at least 1.
std::vector<Rect> joined_parts(const std::vector<Rect>& boxes, PixelSize size, int most) {
  constexpr int cell = FrameChanges::cell;
  // Rounded up, so a picture 100 pixels wide has 7 columns, the last one only partly inside it.
  const int columns = (size.width + cell - 1) / cell;
  const int rows = (size.height + cell - 1) / cell;
  std::vector<bool> marked(static_cast<std::size_t>(columns) * rows, false);
  for (const Rect& box : boxes) {
    if (!(box.width() > 0 && box.height() > 0)) continue;
    // Widened to whole cells: a box from 10 to 20 marks columns 0 and 1. The clamp keeps boxes
    // that reach outside the picture within the marks.
    const int left = std::clamp(static_cast<int>(std::floor(box.left / cell)), 0, columns);
    const int right = std::clamp(static_cast<int>(std::ceil(box.right / cell)), 0, columns);
    const int top = std::clamp(static_cast<int>(std::floor(box.top / cell)), 0, rows);
    const int bottom = std::clamp(static_cast<int>(std::ceil(box.bottom / cell)), 0, rows);
    for (int row = top; row < bottom; ++row) std::fill_n(marked.begin() + row * columns + left, right - left, true);
  }

  // Runs of marked cells, row by row; a run just like one in the row above makes that one a row longer.
  std::vector<Rect> parts;                 // in cells
  std::vector<std::pair<int, int>> above;  // the runs of the row above, each with its part
  for (int row = 0; row < rows; ++row) {
    std::vector<std::pair<int, int>> runs;
    for (int column = 0; column < columns;) {
      if (!marked[row * columns + column]) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < columns && marked[row * columns + column]) ++column;
      // Only a run with both ends alike continues a part; another starts a new one, so the parts
      // stay rectangles that do not overlap.
      const auto same_run = std::ranges::find_if(above, [&](const std::pair<int, int>& run) {
        const Rect& part = parts[run.second];
        return part.left == start && part.right == column;
      });
      if (same_run != above.end()) {
        parts[same_run->second].bottom = row + 1;
        runs.push_back(*same_run);
      } else {
        runs.emplace_back(start, static_cast<int>(parts.size()));
        parts.push_back({1.0 * start, 1.0 * row, 1.0 * column, row + 1.0});
      }
    }
    above = std::move(runs);
  }

  // Joins the pair that costs least, and takes in whatever the join then covers, until few enough are left.
  while (static_cast<int>(parts.size()) > most) {
    std::pair<std::size_t, std::size_t> cheapest{0, 1};
    double least = std::numeric_limits<double>::max();
    for (std::size_t a = 0; a < parts.size(); ++a) {
      for (std::size_t b = a + 1; b < parts.size(); ++b) {
        // The cost is the area that neither part needed. In cells, a part of 2 by 1 above one of 3
        // by 1, both from column 0, joins to 3 by 2 and costs 6 - 2 - 3 = 1.
        const double cost = area(parts[a].joined(parts[b])) - area(parts[a]) - area(parts[b]);
        if (cost < least) {
          least = cost;
          cheapest = {a, b};
        }
      }
    }
    parts[cheapest.first] = parts[cheapest.first].joined(parts[cheapest.second]);
    // The second index is always the larger, so erasing it leaves the first one valid.
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
    for (bool took = true; took;) {
      Rect& grown = parts[cheapest.first];
      const auto overlapping = std::ranges::find_if(parts, [&](const Rect& other) {
        return &other != &grown && other.left < grown.right && grown.left < other.right && other.top < grown.bottom &&
               grown.top < other.bottom;
      });
      took = overlapping != parts.end();
      if (!took) break;
      grown = grown.joined(*overlapping);
      const auto at = overlapping - parts.begin();
      // Erasing a part in front of the joined one moves that one down by a place.
      if (static_cast<std::size_t>(at) < cheapest.first) --cheapest.first;
      parts.erase(overlapping);
    }
  }

  const Rect picture{0, 0, 1.0 * size.width, 1.0 * size.height};
  // Back from cells to pixels: 7 columns reach 112, which is cut to the picture's 100.
  for (Rect& part : parts)
    part = Rect{part.left * cell, part.top * cell, part.right * cell, part.bottom * cell}.within(picture);
  return parts;
}

}  // namespace wf
