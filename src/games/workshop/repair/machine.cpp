/*
 * Puts the vehicle's skeleton where the contour from stand_on lies, then creates rust spots on it.
 */
#include "games/workshop/repair/machine.hpp"

#include "core/art/measuring.hpp"
#include "core/helpers/values.hpp"
#include "games/workshop/repair/spots/spot.hpp"

namespace wf::workshop {
namespace {

constexpr double ground = 490;
constexpr int solid = 120;  // of 255
constexpr double spot_depth = -2;
constexpr int spared_spots = 2;

}  // namespace

void obj_g5_machine::on_create() {
  // The contour has to be taken before the skeleton shows, and add_spots comes last because each
  // spot takes its place from pos, which fit_into may move.
  const Rect contour = stand_on(ground);
  show_skeleton();
  fit_into(contour);
  add_spots();
}

void obj_g5_machine::fit_into(const Rect& contour) {
  const Rect body = get_anim_dim(sprite(), rest_pose, solid);
  // An empty body would divide by zero, so place and scale stay as they are.
  if (body.width() <= 0 || body.height() <= 0) return;
  const Vec2 ratio = contour.size() / body.size();
  const double mean = (ratio.x + ratio.y) / 2;
  pos = {contour.left - body.left * mean, contour.bottom - body.bottom * mean};
  scale = both(ratio.y);
}

void obj_g5_machine::add_spots() {
  const std::vector<int> spared = irandom_arr(random(), 0, repair_parts - 1, spared_spots);
  for (int part = 0; part < repair_parts; ++part) {
    if (!contains(spared, part)) create<obj_g5_damage>(pos, spot_depth, transport, part);
  }
}

}  // namespace wf::workshop
