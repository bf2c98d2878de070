#pragma once

namespace wf {

class World;

void add_workshop_rooms(World& world);

}  // namespace wf
