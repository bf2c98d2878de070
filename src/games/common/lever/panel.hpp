#pragma once

#include "core/game_object.hpp"

namespace wf {

class obj_tracing_controller;

/// The control panel with a groove in it. It makes its own lever, which then takes it along as it comes and goes.
class obj_lever_path final : public GameObject {
 public:
  obj_lever_path(Ref<obj_tracing_controller> controller, int pick_way);

  const int pick_way;

 private:
  void on_create() override;
  void on_draw(Canvas& canvas) override;
  void create_lever();

  Ref<obj_tracing_controller> controller;
  Sprite groove;
  Timer until_lever{this, &obj_lever_path::create_lever};
};

}  // namespace wf
