#pragma once

#include <memory>

namespace wf {

template <auto release>
struct ReleaseWith {
  void operator()(auto* thing) const { release(thing); }
};

/// Owns something of a C library, and gives it back through that library's own function.
template <class T, auto release>
using Owned = std::unique_ptr<T, ReleaseWith<release>>;

}  // namespace wf
