#pragma once

#include "core/game_object.hpp"

namespace wf::railway_puzzle {

/// The depot in which the railway's vehicles and trains are put together, with a floor of boards over the track for
/// the vehicles that come on wheels.
class obj_puzzle_bc final : public GameObject {
 public:
  static constexpr Vec2 place{512, 288};
  static constexpr double background_depth = 100;

  bool draw_doski = false;  ///< the boards show
  double x_right_doski = 0;
  double y_down_doski = 211;

 private:
  void on_create() override;
  void on_draw(Canvas& canvas) override;

  Sprite spr_puzzle_bg_1;
};

}  // namespace wf::railway_puzzle
