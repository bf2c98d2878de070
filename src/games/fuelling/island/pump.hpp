#pragma once

#include <string_view>

#include "core/touch/touchable.hpp"

namespace wf::fuelling {

class island_obj_fuel_controller;

/// The pump's handle. Shut until a nozzle is in; each push fills a step.
class island_obj_fuel_nasos final : public mtObj {
 public:
  explicit island_obj_fuel_nasos(island_obj_fuel_controller* game) : game(game) {}

  /// Where a hand shows a push.
  static constexpr Vec2 press_point{848, 452};

  bool locked = true;

  void open();
  /// One push, by the child or by the demonstrating hand.
  void push();

 private:
  void on_create() override;
  void on_press() override { push(); }
  void on_animation_end() override;

  void show(std::string_view animation);

  Ref<island_obj_fuel_controller> game;
  Ref<obj_empty> hose;
};

/// The pump's glass column.
class island_obj_fuel_station final : public GameObject {
 public:
  explicit island_obj_fuel_station(island_obj_fuel_controller* game) : game(game) {}

 private:
  void on_create() override;
  void on_animation_end() override;

  Ref<island_obj_fuel_controller> game;
};

}  // namespace wf::fuelling
