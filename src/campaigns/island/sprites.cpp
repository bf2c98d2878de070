/*
 * Places pictures in the island's rooms, and scenery that holds its pose between refreshes: a step
 * marks a new pose as due, and the next draw takes it.
 */
#include "campaigns/island/sprites.hpp"

#include <utility>

namespace wf {

Ref<obj_empty> island_create_obj_sprite(World& world, std::string_view name, std::string_view path, Vec2 at,
                                        double depth) {
  return world.create<obj_empty>(at, depth, loadSprite(world, path, name));
}

// With `every_` at 2, steps 2, 4 and 6 make a pose due. It must not be 0, since it divides here.
void IslandScenery::on_step() {
  if (++steps_ % every_ == 0) due_ = true;
}

void IslandScenery::on_draw(Canvas& canvas) {
  // The exchange comes first, so the first draw also clears the flag.
  if (std::exchange(due_, false) || !shown_) shown_ = figure;
  canvas.draw(*shown_, pos, look());
}

Ref<obj_empty> island_create_scenery(World& world, std::string_view name, std::string_view path, Vec2 at, double depth,
                                     int every) {
  return world.create<IslandScenery>(at, depth, loadSprite(world, path, name), every);
}

}  // namespace wf
