#pragma once

#include "games/common/carrying_hand.hpp"
#include "games/puzzles/railway/part.hpp"

namespace wf::railway_puzzle {

/// The first run's hand that puts a part in by itself. It takes the part out of the bar as a finger would, with a
/// press, carries it to its piece and, once it has gone, lets it go there with a release, so that the part goes in as
/// under a finger. A finger that touches the part takes it over.
class PartPlacingHand final : public CarryingHand<VehiclePart> {
 public:
  static constexpr std::string_view known_as = "obj_hand_autoclicker_tr";

  PartPlacingHand() : CarryingHand(LetGo::on_leaving) {}

 private:
  void take(VehiclePart& part, Vec2 at) override;
  /// The press has made it the hand's until the hand goes.
  bool holds(const VehiclePart& /*part*/) const override { return true; }
  void let_go(VehiclePart& part) override;
  void drop(VehiclePart& part) override;
};

/// Such a hand from the part's place to its piece. The caller sets `help` and `id_item` at once.
Ref<PartPlacingHand> helper_ac_dnd(World& world, Vec2 from, Vec2 to);

}  // namespace wf::railway_puzzle
