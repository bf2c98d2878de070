#include "games/city_games/rooms.hpp"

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

void add_city_games_rooms([[maybe_unused]] World& world) {}

}  // namespace wf
