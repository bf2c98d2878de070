#pragma once

#include "games/city_games/delivery/stop.hpp"

namespace wf::city_games {

/// The greengrocer's, where the journey ends.
class obj_race_shop final : public Stop {
 public:
  using Stop::Stop;

  void scroll(Vec2 step) override { pos += step; }

 private:
  void on_create() override;
  void on_step() override;
  void finish();

  bool end_flag = false;
  Timer until_end{this, &obj_race_shop::finish};
};

}  // namespace wf::city_games
