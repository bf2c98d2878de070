/*
 * Sends the player back to the main menu when a game lacks something it needs, after writing the
 * reason to the log. Outside a game's room it does nothing.
 */
#include "core/endings/unplayable.hpp"

#include <algorithm>
#include <array>

#include "core/helpers/log.hpp"
#include "core/rooms/room_change.hpp"

namespace wf {
namespace {

constexpr std::array rooms_without_a_game{rm_start,     rm_free_res,        rm_win_end_gate, rm_pause,
                                          rm_main_menu, rm_langSel,         rm_parental,     rm_age_input,
                                          rm_menu_dev,  rm_new_menu_editor, rm_test_room};

}  // namespace

// A room counts as a game unless it is listed, so a new room without a game has to be added to the
// list.
bool in_game_room(const World& world) {
  return std::ranges::find(rooms_without_a_game, world.room().id) == rooms_without_a_game.end();
}

void leave_unplayable_game(World& world, std::string_view what) {
  if (!in_game_room(world)) return;
  dlog(world, fmt::format("{} cannot be played without {}, and goes back to town", world.room().id.name, what));
  room_goto_ext_i(world, rm_main_menu);
}

}  // namespace wf
