#pragma once

namespace wf {

class World;

/// The station's clip, and the answers that the railway's router asks of its tables.
void add_station_rooms(World& world);

}  // namespace wf
