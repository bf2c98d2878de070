#pragma once

#include <cstddef>
#include <functional>

namespace wf::bake {

/// Runs `work(0)` to `work(count - 1)` on whatever cores are idle, and waits. Calls may nest. If some throw, the rest
/// still run and the exception of the lowest index is passed on.
void parallel_for(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace wf::bake
