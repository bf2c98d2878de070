#pragma once

#include "engine/world/world.hpp"

namespace wf::city_games {

/// One frame of a sideways shake, `frequency` times a second. The caller keeps the phase, which starts at 0.
inline void shake_obj(Instance& thing, double& shakePhaseX, double amplitude, double frequency) {
  thing.pos.x += amplitude * std::sin(shakePhaseX);
  shakePhaseX += 2 * std::numbers::pi * frequency * thing.world().frame_time();
}

}  // namespace wf::city_games
