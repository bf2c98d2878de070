/*
 * Ends any visit in a failure naming the wanted room.
 */
#include <fmt/core.h>

#include "drive/players/players.hpp"

namespace wf::players {

void visit(Driver& game, RoomId room) { game.fail(fmt::format("no way leads from here to {}", room.name)); }

}  // namespace wf::players
