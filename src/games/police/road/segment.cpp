/*
 * Turns a height line into road strips to draw and fixed bodies to drive on. Whoever creates a
 * segment sets its fields and heights and then calls build, which makes the strips, creates one
 * surface piece for each column and works out the slope. Later, check hides the segment or removes
 * it together with its pieces and hands its place back to the plan. The functions at the end find
 * segments and heights from the results of build. y grows downward, so a greater height value lies
 * lower.
 */
#include "games/police/road/segment.hpp"

#include <algorithm>

#include "games/police/parts.hpp"
#include "games/police/scenery.hpp"

namespace wf::police {
namespace {

constexpr double piece_width = segment_width / segment_columns;
constexpr double body_depth = 70;  // below its left end, or 10 below its right end when that lies deeper
constexpr double body_margin = 10;
constexpr double behind_and_ahead = 512;
constexpr int grass_edge_share = 102;  // the grass's right edge is cut this fine, so its columns never bleed
constexpr Material road_surface{.friction = 2.1, .group = track_group};
/// Below the road picture the earth goes on, as deep as the tallest screen can show, in the colour of its lowest band.
constexpr double deeper = 520;
constexpr Paint deep_earth{Colour::hex(0x855839)};

Vertex corner(Vec2 pos, Vec2 uv) { return {pos, uv, {}}; }

}  // namespace

// Starts level at the height it was created at, so a segment that never gets set_heights still
// builds as flat road.
void Segment::on_create() {
  set_sprite(race().pictures.road);
  column_heights.fill(pos.y);
  end_height = pos.y;
}

// Moves pos.y to the left end's height too, because road_height and crossed_by measure from pos.
void Segment::set_heights(std::array<double, segment_columns> line, double right_end) {
  column_heights = line;
  end_height = right_end;
  pos.y = column_heights[0];
}

void Segment::build() {
  // Three heights bound two columns: entries k and k + 1 are the left and right ends of column k.
  const std::array heights{column_heights[0], column_heights[1], end_height};
  const double road_height = race().pictures.road.height();
  road_strip.clear();
  for (int k = 0; k <= segment_columns; ++k) {
    const double x = pos.x + piece_width * k;
    const double u = static_cast<double>(k) / segment_columns;
    road_strip.push_back(corner({x, heights[k]}, {u, 0}));
    road_strip.push_back(corner({x, heights[k] + road_height}, {u, 1}));
  }
  deep_strip.clear();
  for (int k = 0; k <= segment_columns; ++k) {
    const double x = pos.x + piece_width * k;
    // Starts 1 px above the road picture's lower edge, so the two strips overlap and leave no
    // seam.
    deep_strip.push_back({{x, heights[k] + road_height - 1}, {}, deep_earth});
    deep_strip.push_back({{x, heights[k] + road_height + deeper}, {}, deep_earth});
  }
  wall_strip.clear();
  if (tunnel_floor) {
    const double wall_height = race().pictures.tunnel_wall.height();
    for (int k = 0; k <= segment_columns; ++k) {
      const double x = pos.x + piece_width * k;
      const double u = static_cast<double>(k) / segment_columns;
      wall_strip.push_back(corner({x, heights[k] - wall_height}, {u, 0}));
      wall_strip.push_back(corner({x, heights[k]}, {u, 1}));
    }
  }
  for (int k = 0; k < segment_columns; ++k) {
    // Both ends move by the same surface_depth, so the body keeps the slope of the drawn column.
    surface[k] = create_piece<SurfacePiece>({pos.x + piece_width * k, heights[k] + surface_depth}, depth - 2);
    surface[k]->width = piece_width;
    surface[k]->right_height = heights[k + 1] + surface_depth;
    // Numbers run on across segments: segment 7 has pieces 14 and 15, and segment 8 starts at 16.
    // build_grass counts on this to find the left half.
    surface[k]->index = 2 * index + k;
    surface[k]->tunnel_floor = tunnel_floor;
    surface[k]->build_body();
  }
  strip_ends = {column_heights[0], end_height};
  // Comes after the loop, since the right piece looks for the left one, which must exist with its
  // final position by then.
  surface[segment_columns - 1]->build_grass();
  const Vec2 from{pos.x, strip_ends[0]};
  const Vec2 to{pos.x + segment_width, strip_ends[1]};
  image_angle = direction(from, to);
  // The height difference over the length of the slope, not over its width. Ends 80 px apart give
  // 80 / hypot(192, 80) = 80 / 208, about 0.385, positive where the road goes down to the right.
  rise = (strip_ends[1] - strip_ends[0]) / std::hypot(segment_width, strip_ends[1] - strip_ends[0]);
  angle = image_angle;
}

void Segment::check() {
  const RaceParts& control = race();
  if (pos.x < control.camera.x - behind_and_ahead) {
    for (const auto& piece : surface) piece.destroy();
    destroy();
    // A tunnel floor shares its place with the road above it, and the plan was charged for that
    // place once. Only the upper segment gives it back, or the budget would grow with each tunnel.
    if (!tunnel_floor) race().road.give_back(1);
    return;
  }
  const bool shown = pos.x <= control.camera.x + control.camera.width + behind_and_ahead;
  visible = shown;
  // Only the right piece carries grass, so it is the one to hide along with the segment.
  if (surface[segment_columns - 1]) surface[segment_columns - 1]->visible = shown;
}

bool Segment::crossed_by(double x, double top, double bottom) const {
  // In the segment's own frame its picture is an upright box from its left end.
  const Placement place{pos, {1, 1}, image_angle};
  const Vec2 a = place.to_local({x, top});
  const Vec2 b = place.to_local({x, bottom});
  const Rect box = Rect::at({}, sprite().size());
  // An end inside the box settles it. The edge tests below catch a line that passes right through
  // with both ends outside.
  if (box.contains(a) || box.contains(b)) return true;
  // The line crosses one of the box's edges.
  const std::array corners{box.top_left(), Vec2{box.right, box.top}, box.bottom_right(), Vec2{box.left, box.bottom}};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 p = corners[i];
    const Vec2 q = corners[(i + 1) % corners.size()];
    // d1 and d2 tell on which sides of the line the edge's ends lie, d3 and d4 on which sides of
    // the edge the line's ends lie. They cross where both pairs differ; a zero counts as the
    // negative side.
    const double d1 = cross(b - a, p - a);
    const double d2 = cross(b - a, q - a);
    const double d3 = cross(q - p, a - p);
    const double d4 = cross(q - p, b - p);
    if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0))) return true;
  }
  return false;
}

std::optional<std::pair<double, double>> Segment::hides() const {
  if (!visible || road_strip.empty() || deep_strip.empty()) return std::nullopt;
  double top = road_strip.front().pos.y;
  // The strips hold pairs of vertices, upper before lower, so even entries are tops and odd ones
  // bottoms. With tops at 300, 340 and 320 the covered band starts at 340, where the whole width
  // is filled.
  for (std::size_t k = 0; k < road_strip.size(); k += 2) top = std::max(top, road_strip[k].pos.y);
  double bottom = deep_strip[1].pos.y;
  for (std::size_t k = 1; k < deep_strip.size(); k += 2) bottom = std::min(bottom, deep_strip[k].pos.y);
  return std::pair{top, bottom};
}

// The pieces are objects of their own and must go with the segment, or their bodies would stay
// behind without a road.
void Segment::on_destroy() {
  for (const auto& piece : surface) piece.destroy();
}

void Segment::on_draw(Canvas& canvas) {
  // The meadow in front hides the road's lower part and its earth: they are drawn above it alone.
  const auto meadow = world().find<NearMeadow>();
  const Rect view = world().camera;
  const std::optional<double> hidden = meadow ? meadow->hides_below(view.left, view.right) : std::nullopt;
  if (!hidden || *hidden >= view.bottom) return draw_road(canvas);
  // If the meadow reaches above the view's top, the maximum leaves a clip of no height instead of
  // one turned upside down.
  const auto above = canvas.clip({view.left, view.top, view.right, std::max(view.top, *hidden)});
  draw_road(canvas);
}

void Segment::draw_road(Canvas& canvas) const {
  const RaceParts& control = race();
  if (!wall_strip.empty()) canvas.draw_strip(wall_strip, control.pictures.tunnel_wall);
  if (tunnel_entry) canvas.draw(control.pictures.tunnel_corner, {pos.x + 4, strip_ends[0] + 3});
  if (tunnel_exit) {
    canvas.draw(control.pictures.tunnel_corner, {pos.x + segment_width - 4, strip_ends[1] + 3}, {.scale = {-1, 1}});
  }
  // What is drawn later covers what came before, so the road picture goes last, over the overlap
  // with the earth.
  canvas.draw_strip(deep_strip);
  canvas.draw_strip(road_strip, control.pictures.road);
}

// The corners are relative to pos, with a sloping top and a level bottom. The bottom must stay
// below the right end, or the outline would cross itself: d = 40 gives a depth of 70, d = 90 gives
// 100.
void SurfacePiece::build_body() {
  const double d = right_height - pos.y;
  const double b = d > body_depth ? d + body_margin : body_depth;
  body = physics().add_body({.motion = Motion::fixed, .pos = pos}, this);
  const std::array corners{Vec2{0, 0}, Vec2{width, d}, Vec2{width, b}, Vec2{0, b}};
  body.add_polygon(corners, road_surface);
}

void SurfacePiece::on_room_start() {
  if (resuming_from_pause()) build_body();
}

void SurfacePiece::build_grass() {
  const Sprite grass = builtin("spr_g14_grass");
  const double hang = grass.height();
  Ref<SurfacePiece> left;
  // A tunnel's upper road and its floor have the same index, so tunnel_floor must match too, or
  // the grass could join the wrong level.
  for (SurfacePiece& piece : world().all<SurfacePiece>()) {
    if (piece.index == index - 1 && piece.tunnel_floor == tunnel_floor) left = &piece;
  }
  // Without a left piece, the band's left half runs level from this piece's left end.
  const double left_y = left ? left->pos.y : pos.y;
  const double edge = 1 - 1.0 / grass_edge_share;
  grass_strip = {
      corner({pos.x + width, right_height}, {edge, 0}),
      corner({pos.x + width, right_height + hang}, {edge, 1}),
      corner({pos.x, pos.y}, {0.5, 0}),
      corner({pos.x, pos.y + hang}, {0.5, 1}),
      corner({pos.x, pos.y}, {0.5, 0}),
      corner({pos.x, pos.y + hang}, {0.5, 1}),
      corner({pos.x - width, left_y}, {0, 0}),
      corner({pos.x - width, left_y + hang}, {0, 1}),
  };
}

void SurfacePiece::on_draw(Canvas& canvas) {
  if (!grass_strip.empty()) canvas.draw_strip(grass_strip, builtin("spr_g14_grass"));
  draw_body(canvas, body);
}

// Follows one straight line from the left end and takes no account of the height at the segment's
// middle.
double road_height(const Segment& segment, double x) { return segment.pos.y + (x - segment.pos.x) * segment.rise; }

Ref<Segment> nearest_segment(World& world, Vec2 point) {
  Ref<Segment> nearest;
  double best = 0;
  for (Segment& segment : world.all<Segment>()) {
    const double gap = distance(segment.pos, point);
    if (!nearest || gap < best) {
      nearest = &segment;
      best = gap;
    }
  }
  return nearest;
}

// Gives an empty Ref if the line meets no segment, so callers have to check the result.
Ref<Segment> segment_crossed(World& world, double x, double top, double bottom) {
  for (Segment& segment : world.all<Segment>()) {
    if (segment.crossed_by(x, top, bottom)) return &segment;
  }
  return nullptr;
}

}  // namespace wf::police
