#pragma once

#include "games/common/carrying_hand.hpp"
#include "games/puzzles/railway/part.hpp"

namespace wf::railway_puzzle {

/// The first run's hand that puts a part in by itself. It takes the part out of the bar as a finger would, with a
/// press, carries it to its piece and, once it has gone, lets it go there with a release, so that the part goes in as
/// under a finger. A finger that touches the part takes it over.
class obj_hand_autoclicker_tr final : public CarryingHand<obj_pzl_el> {
 public:
  obj_hand_autoclicker_tr() : CarryingHand(LetGo::on_leaving) {}

 private:
  void take(obj_pzl_el& part, Vec2 at) override;
  /// The press has made it the hand's until the hand goes.
  bool holds(const obj_pzl_el& /*part*/) const override { return true; }
  void let_go(obj_pzl_el& part) override;
  void drop(obj_pzl_el& part) override;
};

/// Such a hand from the part's place to its piece. The caller sets `help` and `id_item` at once.
Ref<obj_hand_autoclicker_tr> helper_ac_dnd(World& world, Vec2 from, Vec2 to);

}  // namespace wf::railway_puzzle
