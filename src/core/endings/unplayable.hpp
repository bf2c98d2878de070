#pragma once

#include <string_view>

namespace wf {

class World;

/// Whether the current room holds a game: neither the town, nor a room for grown-ups or developers, nor one that
/// carries a change or the pause.
bool in_game_room(const World& world);

/// Ends the game of this room at once, back to the town, because something that it cannot be played without has
/// failed; `what` names it in the log. A game that could not be won is worse than none. Nothing outside a game's room.
void leave_unplayable_game(World& world, std::string_view what);

}  // namespace wf
