#pragma once

#include <string>
#include <vector>

#include "engine/math/geometry.hpp"

namespace wf::greenhouse {

/// One skeleton of a building stage, and the part that it plays.
struct LayerPlan {
  enum class Role {
    backdrop,  ///< plays `animation` once and stands still
    staged,    ///< plays its numbered actions and idles, in step with the control layer
    control,   ///< does the same, and decides when the next step begins and when the stage is over
  };

  std::string skeleton;
  Role role = Role::backdrop;
  std::string prefix{};  ///< of the names of the actions and idles
  std::string sounds{};  ///< the prefix of their sounds; none when it is silent
  Vec2 offset{};

  // Of a backdrop.
  std::string animation{};
  bool loop = false;
  bool complete = false;  ///< stands on its last frame from the start
  bool trig = false;      ///< reports the end of its animation; the stage is over when all such layers have
};

/// The layers that show the house after `stage` stages and build the next, the back one first.
std::vector<LayerPlan> get_build_movie(int stage);

}  // namespace wf::greenhouse
