#pragma once

#include "drive/driver.hpp"
#include "games/common/lever/lever.hpp"

namespace wf::players {

/// Runs until a lever has come in and takes touches.
Ref<obj_lever> await_lever(Driver& game, int max = Driver::usual_wait);
/// Waits for a lever, which must be in view, drags it round every corner to its goal, and lets go.
void trace_lever(Driver& game);

}  // namespace wf::players
