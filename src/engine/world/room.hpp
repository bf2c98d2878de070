#pragma once

#include <functional>
#include <string_view>

#include "engine/graphics/colour.hpp"
#include "engine/math/geometry.hpp"

namespace wf {

class World;

/// Names a room: `inline constexpr RoomId rm_wash{"rm_wash"};`
struct RoomId {
  std::string_view name;
  bool operator==(const RoomId&) const = default;
  bool operator<(const RoomId& other) const { return name < other.name; }
};

/// A scene of the game.
struct Room {
  RoomId id;
  /// Makes what stands in the room. Not run when a kept room is resumed.
  std::function<void(World&)> enter;
  Vec2 size{1024, 575};
  Colour background = colours::black;
  int speed = 30;  ///< frames a second
};

}  // namespace wf
