/*
 * Registers the town's room and, on a desktop, the editor's room, and fills the shared reward
 * state with the functions that pay for a game and retire its event. A room's objects are created
 * when it is entered, not when it is registered.
 */
#include "hub/hub.hpp"

#include "core/progress/town.hpp"
#include "hub/coins/counter.hpp"
#include "hub/coins/purse.hpp"
#include "hub/dev/editor.hpp"
#include "hub/dev/hub_keys.hpp"
#include "hub/events/map_events.hpp"
#include "hub/town/controller.hpp"
#include "interface/language/language_buttons.hpp"
#include "services/age_gate/age_request.hpp"
#include "services/parental/parental_button.hpp"

namespace wf {
namespace {

constexpr Colour sea = Colour::hex(0x4fb3ec);
constexpr double interface_depth = -13000;

void enter_town(World& world) {
  // A true result ends the entry here, before the controller, the buttons or the coin counter have
  // been created.
  if (redirect_to_age_gate(world)) return;
  world.create<hub::obj_main_menu_ctrl>();
  world.create<ParentsButton>({}, interface_depth);
  add_language_button(world);
  world.create<hub::obj_main_menu_coin_indicator>({}, interface_depth);
  if (world.desktop()) world.create<hub::obj_main_menu_dev_keys>();
}

void enter_editor(World& world) { world.create<hub::obj_new_menu_editor_ctrl>(); }

}  // namespace

void add_hub_rooms(World& world) {
  world.add_room({.id = rm_main_menu, .enter = enter_town, .background = sea});
  if (world.desktop()) world.add_room({.id = rm_new_menu_editor, .enter = enter_editor, .background = sea});
  world.state<TownRewards>() = {.add_coins_after_game = hub::pay_for_game, .remove_label = hub::finish_event};
}

}  // namespace wf
