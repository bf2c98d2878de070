/*
 * Builds the town's backdrop: five strips drawn side by side as the ground, and a row of animated
 * waves one depth behind it. lay_ground creates both, at places converted from map to room
 * coordinates.
 */
#include "hub/map/ground.hpp"

#include <fmt/core.h>

#include "hub/map/map_space.hpp"

namespace wf::hub {
namespace {

constexpr double ground_depth = 0;
constexpr double sea_depth = 1;
constexpr int shore_length = 5800;

// How far down the shore lies at x: 150 up to 1700, then 70 up to 4340, then 220.
double shore_at(int x) { return x <= 1700 ? 150 : x <= 4340 ? 70 : 220; }

void make_waves(World& world) {
  Random& random = world.random();
  const Sprite art = loadSprite(world, "new_menu/wave.json", "new_menu_wave");
  // Uneven steps of 100 to 150 give roughly 40 to 58 waves.
  for (int x = 0; x < shore_length; x += 100 + random.whole(0, 50)) {
    const Vec2 place{static_cast<double>(x), shore_at(x) + random.whole(0, 10)};
    Figure& wave = world.create<obj_main_menu_wave>(to_room(world, place), sea_depth, art)->figure;
    // Random first frames keep the waves from moving in unison.
    wave.frame = random.whole(0, 129);
    wave.speed = 0.5;
  }
}

}  // namespace

void obj_main_menu_ground::on_create() {
  for (std::size_t i = 0; i < strips.size(); ++i) {
    strips[i] = loadSprite(fmt::format("new_menu/asphalt_{}.png", i + 1), fmt::format("new_menu_edit_bg_{}", i + 1));
  }
}

void obj_main_menu_ground::on_draw(Canvas& canvas) {
  const double width = map_area.width() / static_cast<double>(strips.size());
  // Strips are placed by their centres, so the first lies half a width right of pos.
  Vec2 centre = pos + Vec2{width / 2, 0};
  for (const Sprite& strip : strips) {
    canvas.draw(strip, centre);
    centre.x += width;
  }
}

Sprite load_element(World& world, std::string_view type) {
  return loadSprite(world, fmt::format("new_menu/elements/{}", type), fmt::format("new_menu_el_{}", type));
}

void lay_ground(World& world) {
  world.create<obj_main_menu_ground>(to_room(world, {0, map_middle}), ground_depth);
  make_waves(world);
}

}  // namespace wf::hub
