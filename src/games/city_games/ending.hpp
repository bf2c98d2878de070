#pragma once

#include <string_view>

#include "engine/world/instance.hpp"

/// How every street event ends.
namespace wf::city_games {

/// Completes the map event, which pays its coins, and returns to the town. A second call changes nothing.
void finish_event(World& world);

/// Starts an animation whose end the game waits for. If the skeleton lacks it, as one that failed to load does, that
/// end would never come: this is logged, the event is finished, and the answer is false.
bool play_or_finish(Instance& actor, std::string_view animation);

}  // namespace wf::city_games
