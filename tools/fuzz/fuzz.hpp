#pragma once

#include <cstdlib>
#include <string_view>

namespace wf::fuzz {

/// Hands one input to a reader, and uses what it has read as the game would. Each harness defines it.
void try_input(std::string_view bytes);

/// Stops the run, which keeps the input.
inline void insist(bool holds) {
  if (!holds) std::abort();
}

}  // namespace wf::fuzz
