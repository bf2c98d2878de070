#pragma once

#include <vector>

#include "engine/math/random.hpp"
#include "games/workshop/welding/tables/tables.hpp"

namespace wf::welding {

/// A point on the seam by which the child's work is judged, and what has been done there.
struct Sample {
  Vec2 at;
  bool welded = false;
  bool ground = false;
};
inline constexpr double sample_spacing = 20;

/// A sample every 20 px along each of the seam's three segments, from its start; the seam's end gets none.
std::vector<Sample> seam_samples(const std::array<Vec2, 4>& seam);

/// The open crack as three quadrangles, one for each stretch of seam, each running round from bank to bank.
std::array<std::array<Vec2, 4>, 3> crack_quads(const DamageVariant& crack);

/// A bead of weld, in room pixels: every 7.5 px along the seam, as wide as the crack is there.
struct Bead {
  Vec2 at;
  double scale = 1;
  double angle = 0;
  int picture = 0;
};
std::vector<Bead> weld_beads(const DamageVariant& crack, Random& random);

/// A ragged piece of a crack's bank. Pieces stand every 0.85 picture widths along each long side of the crack,
/// two before its start and past its end, and are shown only within the side's own width (`left` to `right`), with a
/// soft edge; a side without length or width has none.
struct CrackPiece {
  Vec2 at;
  double angle = 0;
  int picture = 0;
  double left = 0, right = 0;
};
inline constexpr double piece_scale = 0.425;
std::vector<CrackPiece> crack_pieces(const DamageVariant& crack, double piece_width, Random& random);

}  // namespace wf::welding
