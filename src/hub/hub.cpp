#include "hub/hub.hpp"

#include "core/progress/town.hpp"
#include "hub/coins/purse.hpp"
#include "hub/events/map_events.hpp"

namespace wf {

void add_hub_rooms(World& world) {
  world.add_room({.id = rm_main_menu, .enter = [](World&) {}, .background = Colour::hex(0x4fb3ec)});
  world.state<TownRewards>() = {.add_coins_after_game = hub::pay_for_game, .remove_label = hub::finish_event};
}

}  // namespace wf
