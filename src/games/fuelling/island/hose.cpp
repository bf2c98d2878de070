#include "games/fuelling/island/hose.hpp"

#include <fmt/format.h>

#include "core/helpers/log.hpp"

namespace wf::fuelling {
namespace {

constexpr double hose_reach = 247;
constexpr Vec2 hose_far_end{1400, 440};
constexpr double hose_width = 17;
constexpr double flow_per_frame = 0.05;

}  // namespace

NozzleHose::NozzleHose(Ref<BoatNozzle> nozzle)
    : ToolHose(nozzle, "spr_g3_hose", hose_width, Hose::Form::flowing), nozzle(std::move(nozzle)) {}

void NozzleHose::on_step() {
  if (flowing) shift += flow_per_frame;
  if (nozzle && nozzle->in_tank) activated = true;
  if (nozzle && !nozzle->in_tank && !nozzle->placed) activated = false, flowing = false;
  if (nozzle) tune();
}

void NozzleHose::tune() {
  constexpr std::array keys{Key::digit_1, Key::digit_2, Key::digit_3};
  const Vec2 pointer = world().touch_pos(0);
  for (std::size_t point = 0; point < keys.size(); ++point) {
    const bool held = world().key_held(keys[point]);
    if (held) {
      // Where the bend and the points before it would put this one, with no tuning of its own.
      std::array<Vec2, 3> untuned = tuned;
      untuned[point] = {};
      const HoseCurve base = laid(untuned);
      const Vec2 at = point == 0 ? base.p2 : point == 1 ? base.p3 : base.p4;  // the first is the nozzle's socket
      tuned[point] = pointer - at;
    } else if (tuning[point]) {
      sd(world(), fmt::format("hose {} point {}: {:.0f}, {:.0f} from its bend", nozzle->ind, point + 1, tuned[point].x,
                              tuned[point].y));
    }
    tuning[point] = held;
  }
}

HoseCurve NozzleHose::curve() const { return laid(tuned); }

HoseCurve NozzleHose::laid(const std::array<Vec2, 3>& moved) const {
  const auto& bend = nozzle->bend;
  const double near = nozzle->nearness();
  const Vec2 first = bend.first_min + (bend.first_max - bend.first_min) * near;
  const Vec2 second = bend.second_min + (bend.second_max - bend.second_min) * near;
  const Vec2 anchor = nozzle->pos + polar(hose_reach, nozzle->angle + BoatNozzle::hose_turn);
  const Vec2 p1 = anchor + first + moved[0];
  const Vec2 p3 = hose_far_end + moved[2];
  const Vec2 p2 = Vec2{(p1.x + p3.x) / 2 + second.x, p1.y + second.y} + moved[1];
  return {anchor, p1, p2, p3};
}

}  // namespace wf::fuelling
