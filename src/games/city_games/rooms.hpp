#pragma once

namespace wf {

class World;

/// The rooms of the street events that the town's labels lead to.
void add_city_games_rooms(World& world);

}  // namespace wf
