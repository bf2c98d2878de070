#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The voyage's rules that hold no object: which targets a sea has, and where the ship and each barrier stand.
namespace wf::navigation {

/// A barrier to steer round; every other letter is a boat to hoot away.
inline constexpr char barrier_letter = 'p';
inline constexpr char boat_letter = 'k';

/// The targets of an island's stage, when the router hands over none; empty where the table has no row.
std::string_view kabina_get_lvl_setting(int island, int stage);

struct SeaChoice {
  std::string level;
  bool from_fallback = false;  ///< nothing named one, and the sea of two barriers and a boat was taken
};
/// First match wins: the two tutorials' seas, the router's, the table's, and else two barriers and a boat.
SeaChoice choose_sea(bool steering_tutorial_due, bool horn_tutorial_due, std::string_view handed_over,
                     std::string_view table);

/// The four places of the first sea, one turn apart: from the far left one to the one after the last barrier.
enum class Lane { l, m, r, rr };

struct Lanes {
  double rr = 0;
  double r = 0;
  double m = 0;
  double l = 0;

  /// `centre` is the room's middle, `view_x` the screen's left edge and `turn_width` how far one turn moves the sea.
  static Lanes of(double centre, double view_x, double turn_width);
  double x(Lane lane) const;
  /// The lane within 50 px of the sea.
  std::optional<Lane> lane_at(double sea_x) const;
};

/// Where the ship sets out, by the number of barriers ahead: with none it is already in its last lane.
std::span<const Lane> start_lanes(int barriers);

/// The two places of a barrier.
inline constexpr double barrier_left = 350;
inline constexpr double barrier_right = 650;

enum class Place { left, right, either };
/// Where a barrier stands, by the barriers still to come (this one included), the first sea's lane and the number
/// of the target: so that the ship, turning away from it, never leaves the four lanes.
Place barrier_place(int barriers_to_come, Lane lane, int target_count);

/// 1: it stands left, and the ship steers right; -1: it stands right; 0: there is nothing to steer round.
int side_of(double target_x);

}  // namespace wf::navigation
