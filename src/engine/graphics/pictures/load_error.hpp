#pragma once

#include <stdexcept>

namespace wf {

/// Why a file cannot be used. It never leaves the engine: Graphics notes it in the journal.
struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void require(bool sound, const char* fault) {
  if (!sound) throw LoadError(fault);
}

}  // namespace wf
