#pragma once

#include <vector>

#include "core/game_object.hpp"

namespace wf::hub {

/// Gulls, fountains, cranes and dinosaurs, each heard the louder the nearer it is to the middle of the screen.
class obj_main_menu_sound_ctrl final : public GameObject {
 public:
  ~obj_main_menu_sound_ctrl() override;

 private:
  struct Source {
    Vec2 pos;
    Sound loop;
  };

  void on_create() override;
  void on_step() override;

  std::vector<Source> sources;
};

}  // namespace wf::hub
