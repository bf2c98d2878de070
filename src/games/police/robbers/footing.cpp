// Where a robber's feet are: on the segments, on a bridge's planks, on a shut tunnel cover or up on a platform.

#include "games/police/parts.hpp"
#include "games/police/road/bridge.hpp"
#include "games/police/road/platform.hpp"
#include "games/police/road/segment.hpp"
#include "games/police/road/tunnel.hpp"
#include "games/police/robbers/robber.hpp"

namespace wf::police {
namespace {

constexpr double feet = 25;        // half the distance between its two ground samples
constexpr double above_road = 60;  // its position below the road's height line
// How far above and below the robber a segment may lie and still be taken as its ground.
constexpr double probe = 50;
constexpr double bridge_probe = 40;
constexpr double plank_top = 55;
constexpr double platform_reach = 100;
constexpr double gap_reach = 200;
constexpr double ramp_run = 80;

// The angle, in degrees, of the line through two ground heights 50 px apart.
double slope_between(double y1, double y2) { return direction({-feet, y1}, {feet, y2}); }

}  // namespace

// Unlike sample_ground, this takes the nearest segment however far above or below it lies, so a
// new robber drops straight onto the road. A foot with no segment keeps its old height.
void Robber::place_on_road() {
  for (const int side : {-1, 1}) {
    const double at = pos.x + side * feet;
    if (const auto segment = nearest_segment(world(), {at, pos.y})) {
      (side < 0 ? x1 : x2) = at - segment->pos.x;
      (side < 0 ? y1 : y2) = road_height(*segment, at);
    }
  }
  follow_ground();
}

// Only finds the heights under the two feet; follow_ground turns them into a position. The sources
// are tried in order and a later one overrides an earlier: segments, planks, a shut cover, a
// platform, then the hop over a gap.
void Robber::sample_ground() {
  if (race().paused) return;
  bool met = false;
  for (const int side : {-1, 1}) {
    const double at = pos.x + side * feet;
    if (const auto segment = segment_crossed(world(), at, pos.y - probe, pos.y + probe)) {
      const double into = at - segment->pos.x;
      const double height = segment->pos.y + into * segment->rise;
      (side < 0 ? x1 : x2) = into;
      (side < 0 ? y1 : y2) = height;
      met = true;
    }
  }
  if (std::abs(y1 - y2) > 100) y1 = y2;
  const double tilt = slope_between(y1, y2);
  // Levels anything steeper than 60 degrees either way. Over 50 px that is a difference of about
  // 87 px, so this catches steps between that and the 100 px handled above.
  if (tilt > 60 && tilt < 300) y1 = y2;

  if (!met) {
    for (const int side : {-1, 1}) {
      const double at = pos.x + side * feet;
      // Planks count only when neither foot found a segment. The height moves half of the
      // remaining way on each step: from 300 towards a plank top at 280 it becomes 290, which
      // softens the change.
      for (BridgePiece& plank : world().all<BridgePiece>()) {
        if (!plank.crossed_by(at, pos.y - bridge_probe, pos.y + bridge_probe)) continue;
        (side < 0 ? x1 : x2) = at - plank.pos.x;
        (side < 0 ? y1 : y2) = (y2 + plank.pos.y - plank_top) / 2;
        break;
      }
    }
  }

  if (const auto cover = nearest_cover(world(), pos); cover && !cover->active) {
    if (std::abs(cover->pos.x - pos.x) < cover->full_length() && cover->crossed_by(pos.x, pos.y - 80, pos.y + 40)) {
      x1 = x2 = pos.x;
      // Equal heights keep the robber level on the lid.
      y1 = y2 = cover->pos.y - 10;
    }
  }

  if (world().exists<PlatformPiece>()) {
    on_platform = false;
    const auto piece = nearest_platform(world(), pos);
    if (piece && std::abs(piece->pos.x - pos.x) < platform_reach && piece->type != PlatformType::pillar &&
        piece->type != PlatformType::trigger && piece->crossed_by(pos.x, pos.y - 60, pos.y + 40)) {
      double h = piece->pos.y - 50;
      if (piece->type == PlatformType::ramp) {
        // Both ramps change the height by 35 px over an 80 px run. On a left one it goes from 20
        // px above the piece's y, 80 px before it, up to 55 px above at the piece; on the other it
        // goes from 70 px down to 35 px.
        if (piece->left) {
          const double p = 1 - (piece->pos.x - pos.x) / ramp_run;
          h -= 35 * p - 30;
        } else {
          const double p = (piece->pos.x - pos.x) / ramp_run;
          h -= 35 * p - 15;
        }
      }
      y1 = y2 = h;
      on_platform = true;
      if (in_tutorial()) pos.x += 1;
    }
    for (PlatformPiece& trigger : world().all<PlatformPiece>()) {
      if (trigger.type != PlatformType::trigger || std::abs(trigger.pos.x - pos.x) >= gap_reach) continue;
      if (trigger.pos.y <= pos.y) continue;
      // Makes up for the step that step_running takes off, so the escape countdown stands still
      // during the hop.
      ++escape_counter;
      pos.x += 7;
      const double p = 1 - std::abs(pos.x - trigger.pos.x) / gap_reach;
      // A hop that peaks over the trigger: for a trigger at y = 500 the height is about 330 at 200
      // px away and 250 right above it.
      y1 = y2 = trigger.pos.y - 170 - 80 * p;
      break;
    }
  }
}

void Robber::follow_ground() {
  // Heights of 300 and 310 put the robber at y = 365.
  pos.y = (y1 + y2) / 2 + above_road;
  angle = slope_between(y1, y2);
}

}  // namespace wf::police
