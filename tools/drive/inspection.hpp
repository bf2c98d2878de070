#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/world/world.hpp"

namespace wf {

/// The parts of the game's state that a fingerprint covers. Each is hashed on its own, so that a difference can be
/// named.
enum class StatePart {
  room,       ///< its name and the camera
  random,     ///< the state of the random numbers
  instances,  ///< each one's id, kind, place, motion, depth, size, turn, colour and visibility
  figures,    ///< each one's sprite by name, animation and frame
  timers,     ///< the frames left on each of each one's timers
  saves,      ///< the files of the save folder, as they are on disk
  sounds,     ///< the sounds started since the last fingerprint, in order
};
inline constexpr std::array state_parts{StatePart::room,   StatePart::random, StatePart::instances, StatePart::figures,
                                        StatePart::timers, StatePart::saves,  StatePart::sounds};
std::string_view name_of(StatePart part);

/// One hash for each part, in the order of `state_parts`.
using Fingerprint = std::array<std::uint64_t, state_parts.size()>;

/// `sounds_started` are the names of the sounds started since the last fingerprint.
Fingerprint fingerprint(World& world, std::span<const std::string> sounds_started = {});
/// All parts of the fingerprint in one, with no sounds.
std::uint64_t hash_of(World& world);

}  // namespace wf
