#pragma once

namespace wf {

class World;

/// Gives the world the parents' room and the age gate.
void add_services_rooms(World& world);

}  // namespace wf
