#pragma once

#include <optional>

#include "drive/driver.hpp"
#include "hub/traffic/car.hpp"

namespace wf::players {

/// Gets about the town with one finger: the moves that `visit` is made of.
class TownGuide {
 public:
  explicit TownGuide(Driver& game) : game_(game) {}

  /// Drags the map until that point of the room is well inside the screen.
  void scroll_to(Vec2 place);
  /// Taps a spot of it that nothing covers, as soon as there is one.
  void tap(const Ref<mtObj>& thing);
  /// Holds a finger on the car until it lifts. False when the car got away.
  bool pick_up(const Ref<hub::obj_main_menu_car>& car);
  /// Finds a car that is just driving about, of that type if one is given, and lifts it.
  void pick_up_any(Vec2 near, std::optional<VehicleType> type = {});
  /// Carries the lifted car there, scrolling at the screen's edges, and lets it go.
  void carry_to(Vec2 place);

 private:
  World& world() { return game_.world(); }
  Rect reach();
  Ref<mtObj> touched_at(Vec2 point);
  std::optional<Vec2> open_spot_of(const mtObj& thing);
  Vec2 bare_ground();

  Driver& game_;
};

}  // namespace wf::players
