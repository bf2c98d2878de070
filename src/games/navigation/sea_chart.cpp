/*
 * Decides which targets a voyage has and on which side each barrier may stand. A level is a string
 * with one letter per target, picked by choose_sea. The lanes are x positions of the first sea, a
 * turn's width apart, and barrier_place reads the current lane to leave room for the next turn.
 */
#include "games/navigation/sea_chart.hpp"

#include <cmath>

#include "engine/math/geometry.hpp"

namespace wf::navigation {
namespace {

constexpr int stages_per_island = 19;
constexpr std::string_view fallback_sea = "ppk";
constexpr double lane_reach = 50;
constexpr double side_reach = 30;

// clang-format off
constexpr std::array<std::array<std::string_view, stages_per_island>, 6> lvl_settings{{
    {"", "ppk", "", "kpk", "", "pkp", "", "pkp", "", "pkk"},
    {"", "ppk", "", "kkp", "ppk", "pkp"},
    {"ppk", "ppk", "pkp", "pkp", "kkp", "kkp", "kpk", "kpk", "", "pkk"},
    {"", "ppk", "", "kpp", "", "kpk"},
    {"ppk", "ppk", "", "pkk", "pkk", "kkp", "kpk", "", "pkp", "", "ppk"},
    {"ppk", "ppk", "pkp", "pkp", "", "kpk", "kpk"},
}};
// clang-format on

constexpr Lane no_barrier_lanes[] = {Lane::rr};
constexpr Lane one_barrier_lanes[] = {Lane::m, Lane::r, Lane::rr};
constexpr Lane more_barrier_lanes[] = {Lane::l, Lane::m, Lane::r, Lane::rr};

}  // namespace

// Entries a row leaves out are empty, so stage 10 of island 0 gives the same empty answer as an
// index out of range.
std::string_view kabina_get_lvl_setting(int island, int stage) {
  if (island < 0 || island >= std::ssize(lvl_settings) || stage < 0 || stage >= stages_per_island) return {};
  return lvl_settings.at(static_cast<std::size_t>(island)).at(static_cast<std::size_t>(stage));
}

SeaChoice choose_sea(bool steering_tutorial_due, bool horn_tutorial_due, std::string_view handed_over,
                     std::string_view table) {
  if (steering_tutorial_due) return {"pp"};
  if (horn_tutorial_due) return {"ppk"};
  if (!handed_over.empty()) return {std::string(handed_over)};
  if (!table.empty()) return {std::string(table)};
  return {std::string(fallback_sea), true};
}

// With the middle at 500, view_x 0 and a turn of 361, rr is 500, r 861, m 1222 and l 1583. The
// braces follow the field order rr, r, m, l.
Lanes Lanes::of(double centre, double view_x, double turn_width) {
  const double rr = centre - std::round(view_x);
  return {rr, rr + turn_width, rr + 2 * turn_width, rr + 3 * turn_width};
}

double Lanes::x(Lane lane) const {
  switch (lane) {
    case Lane::l: return l;
    case Lane::m: return m;
    case Lane::r: return r;
    case Lane::rr: return rr;
  }
  return rr;
}

std::optional<Lane> Lanes::lane_at(double sea_x) const {
  for (const Lane lane : more_barrier_lanes) {
    if (std::abs(x(lane) - sea_x) <= lane_reach) return lane;
  }
  return {};
}

std::span<const Lane> start_lanes(int barriers) {
  if (barriers <= 0) return no_barrier_lanes;
  if (barriers == 1) return one_barrier_lanes;
  return more_barrier_lanes;
}

// A barrier on the left sends the sea one lane towards rr, one on the right a lane towards l. With
// two to come in lane r at the first target, right leads to m, where the last barrier must stand
// left and brings the sea back to r.
Place barrier_place(int barriers_to_come, Lane lane, int target_count) {
  if (lane == Lane::rr) return Place::right;
  const bool first = target_count == 0;
  if (barriers_to_come == 2 && lane == Lane::r && first) return Place::either;
  if (barriers_to_come >= 3 && lane == Lane::m && first) return Place::either;
  if (barriers_to_come >= 3 && lane == Lane::r && target_count != 2) return Place::either;
  return Place::left;
}

int side_of(double target_x) {
  if (std::abs(target_x - barrier_left) <= side_reach) return 1;
  if (std::abs(target_x - barrier_right) <= side_reach) return -1;
  return 0;
}

}  // namespace wf::navigation
