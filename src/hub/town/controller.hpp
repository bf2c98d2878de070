#pragma once

#include "core/game_object.hpp"

namespace wf::hub {

/// Builds the town afresh at every visit, from its files and from what the last visit left, and remembers where the
/// cars were when the child goes.
class obj_main_menu_ctrl final : public GameObject {
 private:
  void on_create() override;
  void on_end_step() override;
  void on_room_end() override;

  void place_decor();
  void start_traffic();
  void bring_boat();
  void load_boat_picture();

  Timer boat{this, &obj_main_menu_ctrl::bring_boat};
  bool boat_picture_loaded = false;
};

}  // namespace wf::hub
