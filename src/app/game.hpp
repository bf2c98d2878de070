#pragma once

namespace wf {

class World;

/// Gives the world every room of the game, connects the features to each other, and enters the start room.
void start_game(World& world);

}  // namespace wf
