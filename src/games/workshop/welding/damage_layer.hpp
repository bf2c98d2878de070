#pragma once

#include "core/game_object.hpp"
#include "games/common/stamp_layer.hpp"
#include "games/workshop/welding/crack.hpp"

namespace wf::welding {

enum class Phase { weld, grind, choose_paint, spray, done };

/// The crack on the vehicle, as the child works it: open, welded, ground bright and at last painted over. Its three
/// looks are baked once, and each phase shows the next look through a layer that the tool lays stamp by stamp. It
/// also judges the work, by the seam's samples.
class DamageLayer final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_w_dm";

  Phase phase = Phase::weld;
  std::vector<Sample> samples;

  void set_up(const DamageVariant& crack);
  /// Marks the samples within `radius` of `point` for the current phase, and shows the next look there.
  void work_at(Vec2 point, double radius);
  /// Shows the polish under the grinder's disc, which is on the seam.
  void polish_at(Vec2 point, double radius);
  /// Fades the polish under the sprayer's nozzle, so that the vehicle's own paint shows.
  void spray_at(Vec2 nozzle);
  /// Goes on to the next phase, whose look begins hidden.
  void begin(Phase next);

  std::size_t count(bool Sample::*done) const;
  /// The torch may stop with a sample or two left open; the grinder must do every one.
  bool phase_done() const;
  bool all_done() const;
  /// Whether a circle there touches one of the seam's three stretches.
  bool on_seam(Vec2 point, double radius) const;

 private:
  struct Stamp {
    Vec2 at;
    double radius;
  };
  void on_draw(Canvas& canvas) override;
  void bake(Canvas& canvas);
  void lay(Canvas& canvas);

  DamageVariant crack;
  std::vector<Bead> beads;
  std::vector<CrackPiece> pieces;
  std::array<Sprite, 5> crack_pictures;
  std::array<Sprite, 2> bead_pictures;
  Sprite polish_picture;

  Rect area;                        ///< of the room that the looks cover
  std::array<StampLayer, 3> looks;  ///< open, welded, polished
  StampLayer worked;                ///< where the current phase's tool has been
  StampLayer shown;                 ///< the next look, within `worked`
  std::vector<Stamp> stamps;        ///< of this phase, so that a lost layer is laid again whole
  std::size_t stamps_laid = 0;
};

}  // namespace wf::welding
