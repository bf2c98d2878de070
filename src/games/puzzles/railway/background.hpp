#pragma once

#include "core/game_object.hpp"

namespace wf::railway_puzzle {

/// The depot in which the railway's vehicles and trains are put together, with a floor of boards over the track for
/// the vehicles that come on wheels.
class Depot final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_puzzle_bc";

  static constexpr Vec2 place{512, 288};
  static constexpr double background_depth = 100;

  bool show_boards = false;  ///< the boards show
  double boards_right = 0;
  double boards_bottom = 211;

 private:
  void on_create() override;
  void on_draw(Canvas& canvas) override;

  Sprite spr_puzzle_bg_1;
};

}  // namespace wf::railway_puzzle
