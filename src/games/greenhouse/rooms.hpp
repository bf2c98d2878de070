#pragma once

namespace wf {

class World;

/// The green house: its building site and its yard of toys, side by side in one wide room.
void add_greenhouse_rooms(World& world);

}  // namespace wf
