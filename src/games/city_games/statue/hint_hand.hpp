#pragma once

#include "core/game_object.hpp"

namespace wf::city_games {

/// The statue game's hint: a hand that presses, glides to its goal, slowing as it goes, and lets go there.
class obj_statue_help final : public GameObject {
 public:
  obj_statue_help(Vec2 goal, Callback on_done) : goal(goal), on_done(std::move(on_done)) {}

  Ref<Instance> drag_obj;  ///< comes along, and jumps back home at the end

 private:
  void on_create() override;
  void on_step() override;
  void press();
  void leave();

  Vec2 goal;
  Callback on_done;
  bool moving = false;
  Timer until_press{this, &obj_statue_help::press};
  Timer until_move{this, [this] { moving = true; }};
  Timer until_gone{this, &obj_statue_help::leave};
};

}  // namespace wf::city_games
