#pragma once

namespace wf {

class World;

/// The room of the police race, which the town's police event leads to.
void add_police_rooms(World& world);

}  // namespace wf
