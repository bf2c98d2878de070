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
  bool painted = false;
};
inline constexpr double sample_spacing = 20;

/// A sample every 20 px along each of the seam's three segments, from its start; the seam's end gets none.
std::vector<Sample> seam_samples(const std::array<Vec2, 4>& seam);

/// The open crack around one sample: a quadrangle from the two banks where the sample's stretch of seam begins to
/// where it ends.
struct CrackCell {
  std::array<Vec2, 4> corners;  ///< one bank forward, the other back
};
/// The crack cut into one cell for each sample, with its banks drawn between the table's edge points.
std::vector<CrackCell> crack_cells(const DamageVariant& crack, const std::vector<Sample>& samples);

/// A bead of weld, in room pixels: every 7.5 px along the seam, as wide as the crack is there.
struct Bead {
  Vec2 at;
  double scale = 1;
  double angle = 0;
  int picture = 0;
  std::size_t sample = 0;  ///< the one whose welding lays it
};
std::vector<Bead> weld_beads(const DamageVariant& crack, const std::vector<Sample>& samples, Random& random);

/// A ragged piece of a crack's bank. Pieces stand every 0.85 picture widths along each long side of the crack,
/// two before its start and past its end, and only those within the side's own width show; a side without length or
/// width has none.
struct CrackPiece {
  Vec2 at;
  double angle = 0;
  int picture = 0;
  std::size_t sample = 0;  ///< nearest
};
std::vector<CrackPiece> crack_pieces(const DamageVariant& crack, const std::vector<Sample>& samples, double piece_width,
                                     Random& random);

}  // namespace wf::welding
