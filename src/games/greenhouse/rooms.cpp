#include "games/greenhouse/rooms.hpp"

#include "games/greenhouse/site/site_control.hpp"

namespace wf {
namespace {

void enter_site(World& world) {
  // This room grows to the right of its left edge, not around its middle.
  auto& screen = world.state<Screen>();
  screen.view_x = 0;
  screen.view_x_2 = screen.game_width;
  world.camera = screen.view();
  world.create<greenhouse::obj_g4_control>();
}

}  // namespace

void add_greenhouse_rooms(World& world) {
  world.add_room({.id = rm_building, .enter = enter_site, .size = greenhouse::site_size});
}

}  // namespace wf
