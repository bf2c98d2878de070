#include "games/fuelling/rooms.hpp"

#include "campaigns/railway/neighbours.hpp"
#include "games/fuelling/fuel_colours.hpp"
#include "games/fuelling/town/controller.hpp"
#include "interface/pause/pause_button.hpp"

namespace wf {

void add_fuelling_rooms(World& world) {
  world.add_room({.id = rm_g3_fueling, .enter = [](World& entered) {
                    entered.create<fuelling::obj_g3_control>();
                    add_pause_button(entered);
                  }});
  world.state<RailwayNeighbours>().has_fuel_colour = [](World& asking, int vehicle_number) {
    return fuelling::get_fuel_trans_color(asking, vehicle_number).has_value();
  };
}

}  // namespace wf
