#pragma once

namespace wf {

class World;

/// Gives the world the pause room and the language room.
void add_interface_rooms(World& world);

}  // namespace wf
