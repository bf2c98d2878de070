/*
 * Builds one piece of a rope bridge, a fixed post or a moving plank, and ties it to the piece
 * before it. The body carries the physics, while on_draw paints the rope from the positions of the
 * two pieces. Bodies and joints are made again after a pause, and each piece removes itself once
 * it is far behind the camera.
 */
#include "games/police/road/bridge.hpp"

#include "games/police/parts.hpp"

namespace wf::police {
namespace {

constexpr double behind = 512;
constexpr double rope_width = 4;
constexpr Colour rope_colour{128, 0, 0};
constexpr double after_pause = 40;  // hertz of every rope once the bridge is built again
constexpr Material plank{.density = 3, .friction = 2.1, .restitution = 0.1, .group = track_group};
constexpr Material post{.friction = 2.1, .restitution = 0.1, .group = track_group, .sensor = true};
constexpr double edge_offset = 50;

}  // namespace

void BridgePiece::on_create() {
  const RaceParts& control = race();
  if (corner) {
    set_sprite(control.pictures.bridge_post);
  } else {
    set_sprite(random().chance(0.5) ? control.pictures.plank_1 : control.pictures.plank_2);
  }
  build_body();
}

void BridgePiece::build_body() {
  const Vec2 size = sprite().size();
  body = physics().add_body({.motion = corner ? Motion::fixed : Motion::moving,
                             .pos = pos,
                             .angle = angle,
                             .linear_damping = 0.1,
                             .angular_damping = 0.1},
                            corner ? nullptr : this);
  // The picture's box from its origin: a plank's body therefore lies below the line that its picture stands on.
  const std::array corners{Vec2{0, 0}, Vec2{size.x, 0}, size, Vec2{0, size.y}};
  body.add_polygon(corners, corner ? post : plank);
}

void BridgePiece::join(Vec2 from, Vec2 to, double frequency) {
  // The first piece has nothing before it and so gets no rope.
  if (!previous) return;
  rope = Joint::distance(previous->body, body, from, to, {frequency, 0}, true);
}

bool BridgePiece::crossed_by(double x, double top, double bottom) const {
  // Tests a vertical line at x against the tilted picture by turning both its ends into the
  // piece's own frame. Adding the origin makes them count from the picture's top left corner, so
  // this is the picture's box and not the body's, which for a plank lies a full height lower.
  const Vec2 local_top = placement().to_local({x, top}) + sprite().origin();
  const Vec2 local_bottom = placement().to_local({x, bottom}) + sprite().origin();
  const Rect box = Rect::at({}, sprite().size());
  const double low = std::min(local_top.y, local_bottom.y);
  const double high = std::max(local_top.y, local_bottom.y);
  const double across = (local_top.x + local_bottom.x) / 2;
  return across >= box.left && across <= box.right && high >= box.top && low <= box.bottom;
}

void BridgePiece::on_step() {
  if (pos.x < race().camera.x - behind) destroy();
}

void BridgePiece::on_room_start() {
  if (!resuming_from_pause()) return;
  // The angle is kept before the body is replaced and set again once the rope is tied. join reads
  // previous->body, so the piece before has to have its new body by then.
  const double kept_angle = angle;
  build_body();
  if (previous) {
    // The first plank hangs from the post's own position, later pieces from the far end of the
    // plank before: one lying level at x 100 gives 155.
    const Vec2 from = index == 0 ? previous->pos : previous->pos + polar(plank_length, previous->angle);
    join(from, pos, after_pause);
  }
  body.set_transform(pos, kept_angle);
}

void BridgePiece::on_draw(Canvas& canvas) {
  const RaceParts& control = race();
  if (corner) {
    const Vec2 edge = left ? pos - Vec2{edge_offset, 0} : pos + Vec2{edge_offset, 0};
    canvas.draw(control.pictures.road_edge, edge, {.scale = {left ? 1.0 : -1.0, 1}});
  }
  // The plank before it may already have gone behind the camera; then its rope goes too.
  if (previous) {
    const Vec2 a = pos + polar(half_height(), angle + 90);
    Vec2 b = previous->pos - Vec2{0, 3};
    if (!previous->corner) {
      b = previous->pos + polar(previous->half_height(), previous->angle + 90) +
          polar(sprite().width() - 2, previous->angle);
    }
    canvas.line(a, b, {rope_colour}, rope_width);
  }
  draw_self(canvas);
  draw_body(canvas, body);
}

void BridgePiece::on_destroy() {
  body.reset();
  // The far post alone gives back the length, so that a bridge returns its share of the road's
  // budget once and not once a piece.
  if (corner && !left) race().road.give_back(RoadPlan::bridge_length);
}

}  // namespace wf::police
