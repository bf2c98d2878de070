#pragma once

namespace wf {

class World;

/// Adds the town and its editor, and lets the games pay their coins.
void add_hub_rooms(World& world);

}  // namespace wf
