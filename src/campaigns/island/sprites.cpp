#include "campaigns/island/sprites.hpp"

namespace wf {

Ref<obj_empty> island_create_obj_sprite(World& world, std::string_view name, std::string_view path, Vec2 at,
                                        double depth) {
  return world.create<obj_empty>(at, depth, loadSprite(world, path, name));
}

}  // namespace wf
