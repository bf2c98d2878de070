/*
 * Registers the rooms of the street events and of the lever test, each with a function that fills
 * the room with one controller and the pause button. The controller type is a template argument,
 * so that function needs to capture nothing.
 */
#include "games/city_games/rooms.hpp"

#include "games/city_games/boxes/controller.hpp"
#include "games/city_games/delivery/journey.hpp"
#include "games/city_games/lever_events/dev/test_room.hpp"
#include "games/city_games/lever_events/vehicle.hpp"
#include "games/city_games/pit/controller.hpp"
#include "games/city_games/statue/repair.hpp"
#include "interface/pause/pause_button.hpp"

namespace wf {
namespace {

/// A street event is a room with one controller and the pause button.
template <class Controller>
void add_event(World& world, RoomId id) {
  world.add_room({id, [](World& entered) {
                    entered.create<Controller>();
                    add_pause_button(entered);
                  }});
}

}  // namespace

void add_city_games_rooms(World& world) {
  // Two rooms share this controller, which looks at the room it is in to choose between the cat
  // and the logs.
  add_event<city_games::obj_tracing_minigame_transport>(world, rm_rescue);
  add_event<city_games::obj_tracing_minigame_transport>(world, rm_log_clean);
  add_event<city_games::obj_reaction_click_controller>(world, rm_pit_repair);
  add_event<city_games::obj_arrow_controller>(world, rm_arrow_control);
  add_event<city_games::obj_race_controller>(world, rm_race_to_shop);
  add_event<city_games::obj_statue_controller>(world, rm_statue_repair);
  add_event<city_games::obj_test_tracing>(world, rm_test_room);
}

}  // namespace wf
