#pragma once

#include <cstdint>

#include "engine/world/world.hpp"

namespace wf {

/// A fingerprint of the room, the camera, the random numbers, and every instance's kind, place and look.
std::uint64_t hash_of(World& world);

}  // namespace wf
