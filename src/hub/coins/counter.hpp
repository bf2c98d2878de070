#pragma once

#include "core/game_object.hpp"
#include "hub/labels/numeral.hpp"

namespace wf::hub {

/// Shows the child's coins, at the top left of the screen.
class obj_main_menu_coin_indicator final : public GameObject {
 public:
  /// Where its picture has a coin, from its centre.
  static constexpr Vec2 coin_offset{-60, 0};

  Vec2 coin_pos() const { return pos + coin_offset * scale; }
  bool blinking() const { return coin_blink_cntr > 0; }
  void blink() { coin_blink_cntr = 20; }

 private:
  void on_create() override;
  void on_key(Key key) override;
  void on_end_step() override;
  void on_draw(Canvas& canvas) override;
  void on_room_end() override;

  Numeral count{fnt_coin_indicator};
  int coin_blink_cntr = 0;
};

/// Whether the child has that many coins. If not, the counter blinks to say so.
bool ask_for_coins(World& world, int price);

}  // namespace wf::hub
