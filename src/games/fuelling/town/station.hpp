#pragma once

#include "core/game_object.hpp"

namespace wf::fuelling {

/// The station's body, with the gauge that shows how full the tank is.
class obj_g3_station final : public GameObject {
 public:
  explicit obj_g3_station(Callback on_full) : on_full(std::move(on_full)) {}

  double fill = 0;   ///< what the needle shows, from 0 to 1
  double f_max = 0;  ///< what has been pumped, and the needle is heading for

  bool flowing() const { return fill < f_max; }

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  Callback on_full;
  Sprite needle;
  Sprite glass;
};

/// The holsters, in front of the nozzles that hang in them.
class obj_g3_shelf final : public GameObject {
  void on_create() override { set_sprite(loadSprite("g3_fueling/spr_g3_shelf.png", "spr_g3_shelf")); }
};

}  // namespace wf::fuelling
