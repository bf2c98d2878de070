#pragma once

#include "core/touch/touchable.hpp"

/// The small things that move about the town for no reason but to be found.
namespace wf::hub {

/// Plays the animations of its skeleton in any order.
class Animal : public obj_empty {
 public:
  using obj_empty::obj_empty;

 protected:
  void on_animation_end() override;
};

class obj_main_menu_bird final : public Animal {
 public:
  using Animal::Animal;

 private:
  void on_create() override { figure.play("idle"); }
};

class obj_main_menu_dolphin final : public Animal {
 public:
  using Animal::Animal;

 private:
  void on_create() override { on_animation_end(); }
};

/// Glides to and fro across the bay.
class obj_main_menu_sailboard final : public obj_empty {
 public:
  using obj_empty::obj_empty;

 private:
  void on_step() override;
};

/// A sign at a place that has no game yet. It waves when it is touched.
class obj_main_menu_clickable_el final : public mtObj {
 public:
  bool anim = true;      ///< it answers a touch
  bool _switch = false;  ///< it goes on waving until the next touch

 private:
  void on_create() override;
  void on_press() override;
  void on_animation_end() override;
};

/// A thought bubble over the building site, with the vehicle that it needs next.
class obj_main_menu_cloud final : public GameObject {
 public:
  explicit obj_main_menu_cloud(Sprite target) : target(std::move(target)) {}

 private:
  void on_create() override;
  void on_draw(Canvas& canvas) override;

  Sprite target;
};

void bring_town_to_life(World& world);

}  // namespace wf::hub
