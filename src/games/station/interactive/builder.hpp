#pragma once

#include "core/game_object.hpp"

namespace wf::station {

class obj_gbuild_controll_int;

/// A layer of an episode's own scene, drawn where the clip's hidden layers stood. A skeleton plays on and loops.
class obj_anim_interactive final : public GameObject {};

/// Builds the episode of an interactive stage as its clip stops: the scene, and the lever or the piece that the child
/// works with. False, and nothing built, for a stage without episodes.
bool start_interactive_rolic(obj_gbuild_controll_int& controller, int building, int stage);

}  // namespace wf::station
