#pragma once

#include <string_view>

#include "core/game_object.hpp"

namespace wf {

inline constexpr double island_sprite_depth = 99;

/// Stands a picture, or a skeleton for a ".json" path, at that place: loaded and cached under `name`, and freed at
/// the next change of room.
Ref<obj_empty> island_create_obj_sprite(World& world, std::string_view name, std::string_view path, Vec2 at,
                                        double depth = island_sprite_depth);

}  // namespace wf
