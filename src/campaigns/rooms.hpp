#pragma once

namespace wf {

class World;

/// The campaigns' own games: the train driver and the water station.
void add_campaigns_rooms(World& world);

}  // namespace wf
