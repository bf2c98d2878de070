/*
 * Chooses the path of a room change: through a `RoomReleaser`, straight to the target with an
 * optional `obj_swap_room`, or behind the end gates. Requests are dropped while a releaser is
 * pending, and otherwise handed to gates that are still shut. A releaser calls `room_goto_ext`
 * again from the release room, and that second pass takes the straight path.
 */
#include "core/rooms/room_change.hpp"

#include "core/endings/end_gate.hpp"
#include "core/rooms/release_room.hpp"
#include "core/rooms/transition.hpp"

namespace wf {
namespace {

// The releaser sets `sent_on` before asking for its target, so its own request is not dropped
// here.
bool release_pending(World& world) { return std::ranges::any_of(world.all<RoomReleaser>(), &RoomReleaser::pending); }

/// Gates that have yet to open. Rising ones are only a picture, and hold nothing up.
Ref<obj_win_end_gate> shut_gates(World& world) {
  const auto gates = world.find<obj_win_end_gate>();
  return gates && !gates->rising() ? gates : nullptr;
}

Ref<obj_win_end_gate> make_gates(World& world) {
  // Both callers have ruled out shut gates, so this clears away rising ones before new gates are
  // made.
  world.destroy_all<obj_win_end_gate>();
  return world.create<obj_win_end_gate>(world.camera.centre());
}

}  // namespace

void add_carrier_rooms(World& world) {
  world.add_room({rm_free_res});
  world.add_room({rm_win_end_gate});
}

void room_goto_ext(World& world, RoomId room, Transition mode, Release free) {
  if (release_pending(world)) return;
  if (const auto gates = shut_gates(world)) return gates->leave_for(room);

  auto& flow = world.state<RoomFlow>();
  flow.room_next_ = room;
  // Clears what an earlier `take_gate_break` set.
  world.room_kept = false;
  const bool releasing = world.in_room(rm_free_res);
  // On the second pass the current room is the release room. Skipping it leaves `room_pre` at the
  // room really left, such as `rm_puzzle`.
  if (!releasing) flow.room_pre = world.room().id;
  // Without the second condition the releaser's own request would create another releaser instead
  // of reaching the target.
  if (free == Release::yes && !releasing) {
    world.create<RoomReleaser>({}, -1, room, mode);
    return;
  }
  world.change_room(room);
  world.destroy_all<obj_swap_room>();
  if (mode != Transition::none) world.create<obj_swap_room>({}, -1, mode);
}

void room_goto_ext_i(World& world, RoomId room, Transition mode, Release free) {
  if (!world.state<Switches>().ad) return room_goto_ext(world, room, mode, free);
  if (release_pending(world)) return;
  const auto gates = shut_gates(world);
  (gates ? gates : make_gates(world))->leave_for(room);
}

void take_gate_break(World& world) {
  if (!world.state<Switches>().ad || release_pending(world) || shut_gates(world)) return;
  // The gates open on this same room again, so it is its own target.
  world.state<RoomFlow>().room_next_ = world.room().id;
  make_gates(world);
  world.room_kept = true;
}

bool gates_showing(World& world) { return world.exists<obj_win_end_gate>(); }

void disable_particles(World& world) {
  if (const auto gates = world.find<obj_win_end_gate>()) gates->disable_particles();
}

bool transition_running(World& world) { return world.exists<obj_swap_room>(); }

bool change_under_way(World& world) {
  return world.changing_room() || world.exists<RoomReleaser>() || transition_running(world) || gates_showing(world);
}

}  // namespace wf
