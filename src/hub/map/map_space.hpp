#pragma once

#include "core/progress/town.hpp"
#include "core/screen/screen.hpp"
#include "engine/world/world.hpp"

/// Map coordinates, which are the same on every screen: x from 0 at the town's left edge, y as in the room.
namespace wf::hub {

inline constexpr Rect map_area{0, -112, 7250, 688};
inline constexpr double map_middle = ref_height / 2;

inline Vec2 to_room(World& world, Vec2 on_map) { return {world.state<Screen>().view_x + on_map.x, on_map.y}; }
inline Vec2 to_map(World& world, Vec2 in_room) { return {in_room.x - world.state<Screen>().view_x, in_room.y}; }

/// Whatever keeps its size on the screen multiplies its scale by this.
inline double& menu_zoom_size(World& world) { return world.state<TownZoom>().menu_zoom_size; }

}  // namespace wf::hub
