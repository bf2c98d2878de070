#pragma once

#include "core/hints/scripted_hand.hpp"
#include "games/puzzles/railway/part.hpp"

namespace wf::railway_puzzle {

/// The hand of a first run that does what it shows: it takes a part out of the bar as a finger would, carries it to
/// its piece and lets it go there. A finger that touches the part takes it over.
class obj_hand_autoclicker_tr final : public obj_hand_tr {
 public:
  Ref<obj_pzl_el> id_item;  ///< what it carries
  bool help = false;        ///< it carries `id_item`

 private:
  void on_create() override;
  void on_begin_step() override;
  void on_destroy() override;

  void take_hold();

  bool holding = false;
  Timer until_hold{this, &obj_hand_autoclicker_tr::take_hold};
};

/// Such a hand from the part's place to its piece. The caller sets `help` and `id_item` at once.
Ref<obj_hand_autoclicker_tr> helper_ac_dnd(World& world, Vec2 from, Vec2 to);

}  // namespace wf::railway_puzzle
