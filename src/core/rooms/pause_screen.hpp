#pragma once

#include "core/game_object.hpp"

namespace wf {

/// The base of the pause screen's controller, so that the core can tell whether the game is paused.
class PauseScreen : public GameObject {
 protected:
  void on_gates_closing() override { destroy(); }
};

/// True from the tap on the pause button until the game's room has started again.
inline bool game_paused(World& world) { return world.exists<PauseScreen>(); }

}  // namespace wf
