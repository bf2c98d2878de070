#pragma once

#include "games/police/race.hpp"

/// How robbers come onto the road: asked for, they wait for a new segment, and there they start at a cash machine or
/// jump out of a hatch.
namespace wf::police {

inline constexpr int most_robbers = 4;

/// One more robber, unless the level is won or as many are about as there may be.
void ask_for_robber(World& world, RaceParts& race);
/// The robber that was asked for, on that segment: at a cash machine, or else in a hatch.
void place_robber(World& world, RaceParts& race, const Ref<Segment>& segment);
/// A hatch on that segment for the first robber that wants to get away and has none; none is left when no robber
/// wants one.
void place_escape_hatch(World& world, RaceParts& race, const Ref<Segment>& segment);

}  // namespace wf::police
