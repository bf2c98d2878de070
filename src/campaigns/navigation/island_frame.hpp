#pragma once

#include <string>

namespace wf {

class World;

/// What the island's router hands over to the voyage: the targets of the sea, one letter each ("p" a barrier, any
/// other a boat). Kept until the next game of the chain is entered, so a voyage begun again meets the same sea.
struct IslandScenario {
  std::string navigation_ppk_info;
};

/// The voyage has reached the port: the campaign moves on a stage, the town pays for the event, and the boat goes
/// home.
void island_next_game(World& world);

}  // namespace wf
