#pragma once

namespace wf {

class World;

/// The campaigns' own games: the train driver, the water station and the ship's voyage into port.
void add_campaigns_rooms(World& world);

}  // namespace wf
