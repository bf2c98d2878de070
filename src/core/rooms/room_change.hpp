#pragma once

#include <optional>

#include "core/rooms/room_ids.hpp"

namespace wf {

/// How the new room arrives.
enum class Transition {
  none,
  fade,   ///< over the last picture of the old room, in 10 frames
  slide,  ///< from the right, blurred, in 25 frames
};

/// Whether a change passes through the release room, which frees every sprite that `loadSprite` has loaded.
enum class Release { no, yes };

/// Where the game has come from and where it is going.
struct RoomFlow {
  std::optional<RoomId> room_pre;    ///< the room left by the last change; never the release room
  std::optional<RoomId> room_next_;  ///< the target of the change under way, known to the room-end handlers
};

/// Gives the world the two empty rooms that a change passes through: the release room and the gate room.
void add_carrier_rooms(World& world);

/// Goes to another room, or starts this one afresh, when the frame is over. While one change is on its way through
/// the release room or behind the gates, a second is ignored.
void room_goto_ext(World& world, RoomId room, Transition mode = Transition::fade, Release free = Release::yes);

/// Ends a game: the gates close over its last frame and open on `room`. With ads off it is `room_goto_ext`.
void room_goto_ext_i(World& world, RoomId room, Transition mode = Transition::fade, Release free = Release::yes);

/// The pausing form of the gates: they close and open again over this room, for a break. Nothing with ads off.
void take_gate_break(World& world);

/// Whether gates are on screen. The town and the building site ignore touches meanwhile.
bool gates_showing(World& world);
/// Lets the gates fall at once, without confetti; nothing when there are none.
void disable_particles(World& world);
/// Whether a cross-fade or a slide is playing.
bool transition_running(World& world);
/// Whether any step of a change is under way: release, transition or gates.
bool change_under_way(World& world);

}  // namespace wf
