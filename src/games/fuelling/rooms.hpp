#pragma once

namespace wf {

class World;

void add_fuelling_rooms(World& world);

}  // namespace wf
