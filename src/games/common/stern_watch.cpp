/*
 * Compares one bone of the boat with the view's right edge. The marker bone is looked for at each
 * call; only without it is a substitute searched for, and `chosen_` keeps that search from running
 * twice, even if it finds nothing.
 */
#include "games/common/stern_watch.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "core/helpers/log.hpp"
#include "core/vehicles/boats.hpp"
#include "engine/world/world.hpp"

namespace wf {
namespace {

constexpr std::string_view stern_marker = "border_left";
/// The bone that a boat's rig may name for its stern.
constexpr std::string_view stern_fact = "island.stern";
constexpr double stern_reach = 400;
constexpr double watched_lead = 300;

bool has_bone(const Figure& figure, std::string_view name) {
  const auto bones = figure.bones();
  return std::ranges::find(bones, name) != bones.end();
}

}  // namespace

bool SternWatch::beyond(const Instance& boat, double view_right) {
  if (has_bone(boat.figure, stern_marker)) return boat.bone_pos(stern_marker).x >= view_right;
  if (!chosen_) {
    chosen_ = true;
    const VehicleEntry* own = island_boat_of_key(boat.world(), boat_);
    const std::optional<std::string_view> marked = own ? own->text(stern_fact) : std::nullopt;
    if (marked && has_bone(boat.figure, *marked)) {
      watched_ = std::string(*marked);
    } else {
      std::optional<double> best;
      for (const std::string_view bone : boat.figure.bones()) {
        if (bone == "root") continue;
        const double behind = boat.bone_pos(bone).x - boat.pos.x;
        // The bone with the greatest offset that is not ahead of the boat's position wins: of
        // -250, -30 and 20 it is -30.
        if (behind > -stern_reach && behind <= 0 && (!best || behind > *best)) {
          best = behind;
          watched_ = std::string(bone);
        }
      }
      if (watched_) sd(boat.world(), fmt::format("ch_b: {}", *watched_));
    }
  }
  // A substitute must be 300 past the edge: for a view ending at 1280, at 1580 or more.
  return watched_ && boat.bone_pos(*watched_).x - watched_lead >= view_right;
}

}  // namespace wf
