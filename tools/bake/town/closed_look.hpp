#pragma once

#include "bake/town/scenery.hpp"

namespace wf::bake::town {

/// Writes the faded copy of a landmark that the game lays over it while its area is locked.
void write_closed_look(Job& job, const Statement& closed, const std::vector<Thing>& things);

}  // namespace wf::bake::town
