#pragma once

namespace wf {

class World;

void add_wash_rooms(World& world);

}  // namespace wf
