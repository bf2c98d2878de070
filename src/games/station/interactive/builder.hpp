#pragma once

#include "core/game_object.hpp"

namespace wf::station {

class EpisodeClip;

/// A layer of an episode's own scene, drawn where the clip's hidden layers stood. A skeleton plays on and loops.
class EpisodeLayer final : public GameObject {};

/// Builds the episode of an interactive stage as its clip stops: the scene, and the lever or the piece that the child
/// works with. False, and nothing built, for a stage without episodes.
bool start_interactive_rolic(EpisodeClip& controller, int building, int stage);

}  // namespace wf::station
