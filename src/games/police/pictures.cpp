/*
 * Loads the sprites that the race's pieces share, through the object given as owner, and fixes the
 * origin of those that are placed by an edge or a corner. Pieces take them from the race's parts
 * afterwards, as BridgePiece does for its post and planks, so load has to run before the first of
 * them is made. An origin changed here moves the picture and also any test that adds the sprite's
 * origin, such as BridgePiece::crossed_by.
 */
#include "games/police/pictures.hpp"

#include <fmt/core.h>

namespace wf::police {

void RacePictures::load(const GameObject& owner) {
  const auto picture = [&](std::string_view file, std::string_view name, std::optional<Vec2> origin_share = {}) {
    Sprite loaded = owner.loadSprite(fmt::format("game_policeracing/race/{}", file), name);
    // The share is of the picture's own size: {0, 1} on a picture 50 by 20 puts the origin at (0,
    // 20). Without a share the sprite keeps the origin it was loaded with.
    if (origin_share) loaded.set_origin(loaded.size() * *origin_share);
    return loaded;
  };
  constexpr Vec2 top_left{0, 0};
  constexpr Vec2 top_right{1, 0};
  constexpr Vec2 bottom_left{0, 1};
  constexpr Vec2 bottom_right{1, 1};
  constexpr Vec2 left_middle{0, 0.5};
  road = picture("road.png", "pr_road", top_left);
  robber = owner.loadSprite("game_policeracing/race/robber.json", "pr_robber");
  flash = picture("progress/flash.png", "pr_flash");
  repair = picture("progress/repair_btn.png", "pr_progress_repair_btn");
  repair_ring = picture("progress/circle.png", "pr_progress_circle");
  bridge_post = picture("bridge1/spr_bridge_corner.png", "pr_bridge_corner", left_middle);
  // With its origin at the bottom left, a plank's picture stands above its position, while its
  // body is built below it.
  plank_1 = picture("bridge1/spr_bridge_1.png", "pr_bridge_1", bottom_left);
  plank_2 = picture("bridge1/spr_bridge_2.png", "pr_bridge_2", bottom_left);
  road_edge = picture("bridge1/spr_ground_corner.png", "pr_ground_corner", top_left);
  tunnel_wall = picture("tonel/spr_tonel_wall.png", "pr_tonel_wall", top_left);
  tunnel_corner = picture("tonel/spr_tonel_corner.png", "pr_tonel_corner", bottom_right);
  tunnel_sign = picture("tonel/spr_tonel_sign.png", "pr_tonel_sign");
  cover_loose_end = picture("tonel/spr_luke_0.png", "pr_luke_0", top_right);
  cover_middle = picture("tonel/spr_luke_1.png", "pr_luke_1", top_right);
  cover_fixed_end = picture("tonel/spr_luke_2.png", "pr_luke_2", top_right);
  gear = picture("tonel/spr_tonel_gear.png", "pr_tonel_gear");
  plate = picture("bridge2/spr_platform_0.png", "pr_platform_0");
  pillar = picture("bridge2/spr_platform_1.png", "pr_platform_1");
  pillar_cap_slanted = picture("bridge2/spr_platform_2.png", "pr_platform_2");
  pillar_cap_flat = picture("bridge2/spr_platform_3.png", "pr_platform_3");
  smoke = picture("particles/smoke.png", "pr_particle_smoke");
  flare = picture("particles/flare.png", "pr_particle_flare");
  cloud = picture("particles/cloud.png", "pr_particle_cloud");
  star = picture("particles/star.png", "pr_particle_star");
}

}  // namespace wf::police
