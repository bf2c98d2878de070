#pragma once

#include "engine/math/geometry.hpp"
#include "engine/world/room.hpp"
#include "platform/services/ad_service.hpp"

/// Where the ad banner may stand in each room, so that the games can keep their things clear of it.
namespace wf {

/// Whether the banner stays loaded in that room. Its corner there may still be none.
bool is_banner_room(RoomId room);

/// None in every room while ads are off.
BannerPos get_banner_pos(World& world, RoomId room, int building, int stage);
/// For the railway record's building and stage.
BannerPos get_banner_pos(World& world, RoomId room);
/// For this room.
BannerPos get_banner_pos(World& world);

/// Whether a banner may show in this room, with ads on or off.
bool island_can_banner_create(World& world);
/// In room units; zero until a banner has loaded.
Vec2 get_banner_size(World& world);

/// The ads switch as it was when this room's game began. Two railway games lay themselves out by it, once.
struct AdsAtEntry {
  bool start_game_ad = true;
};

}  // namespace wf
