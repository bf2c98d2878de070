#pragma once

namespace wf {

class World;

void add_puzzles_rooms(World& world);

}  // namespace wf
