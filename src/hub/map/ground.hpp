#pragma once

#include <array>

#include "core/game_object.hpp"

namespace wf::hub {

/// The grass, the beach and the streets, in five strips side by side. The sea shows through from behind.
class obj_main_menu_ground final : public GameObject {
 private:
  void on_create() override;
  void on_draw(Canvas& canvas) override;

  std::array<Sprite, 5> strips;
};

/// A piece of decor: a picture, or a skeleton in its first animation.
class obj_main_menu_element final : public obj_empty {
 public:
  using obj_empty::obj_empty;
};

class obj_main_menu_wave final : public obj_empty {
 public:
  using obj_empty::obj_empty;
};

/// A file of "new_menu/elements/".
Sprite load_element(World& world, std::string_view type);
/// Makes the ground, and the waves along its shore.
void lay_ground(World& world);

}  // namespace wf::hub
