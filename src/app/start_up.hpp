#pragma once

namespace wf {

class World;

/// Gives the world the start room, where the saves are read and the run-long objects are made behind the logo.
void add_start_room(World& world);

}  // namespace wf
