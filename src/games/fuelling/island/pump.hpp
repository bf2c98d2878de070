#pragma once

#include <string_view>

#include "core/touch/touchable.hpp"

namespace wf::fuelling {

class BoatFuelling;

/// The pump's handle. Shut until a nozzle is in; each push fills a step.
class PumpHandle final : public mtObj {
 public:
  static constexpr std::string_view known_as = "island_obj_fuel_nasos";

  explicit PumpHandle(BoatFuelling* game) : game(game) {}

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

  Ref<BoatFuelling> game;
  Ref<obj_empty> hose;
};

/// The pump's glass column.
class PumpColumn final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_fuel_station";

  explicit PumpColumn(BoatFuelling* game) : game(game) {}

 private:
  void on_create() override;
  void on_animation_end() override;

  Ref<BoatFuelling> game;
};

}  // namespace wf::fuelling
