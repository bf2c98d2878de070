/*
 * Turns the run's life cycle into analytics events. Launch starts two ten-second beats, and each
 * beat sends its event and starts its own timer again; the room beat also stops when a room is
 * left. First visits go into a save map opened at launch, which has to exist before the first room
 * starts.
 */
#include "services/analytics/session.hpp"

#include "services/analytics/events.hpp"

namespace wf {
namespace {

constexpr double beat = 10;  // seconds

}  // namespace

std::string_view get_name_game(RoomId room) {
  if (room == rm_puzzle) return "assembly";
  if (room.name == "rm_gas") return "fuel_station";
  return room == rm_wash ? "car_wash" : "uknown room1";
}

void Analytic::on_create() {
  persistent = true;
  session_beat.start(seconds(beat));
  room_beat.start(seconds(beat));
  send_event(world(), "new_session");
  send_event(world(), "session_numb", saves().run_count);
  discovered.emplace(world().platform(), "discovered.json").save();
}

void Analytic::on_step() {
  ++time_cntr;
  ++room_time_cntr;
}

void Analytic::beat_for_session() {
  send_event(world(), "session");
  session_beat.start(seconds(beat));
}

void Analytic::beat_for_room() {
  send_event(world(), "10_counter", room_name());
  room_beat.start(seconds(beat));
}

void Analytic::on_room_start() {
  room_beat.start(seconds(beat));
  room_time_cntr = 0;
  ++room_cntr;
  send_event(world(), "funnel", room_name(), "enter", play_minute());
  if (discovered->has(room_name())) return;
  send_event(world(), "Discovered", room_name());
  discovered->store(SaveKey<int>{room_name()}, 1);
}

void Analytic::on_room_end() {
  room_beat.stop();
  // Rounds up, so that a beat just begun counts: 25 seconds in a room give 3, exactly 20 give 2.
  const int beats_begun = (room_time_cntr + seconds(beat) - 1) / seconds(beat);
  send_event(world(), "user_flow", saves().run_count, room_cntr, room_name(), beats_begun);
  send_event(world(), "funnel", room_name(), "end", play_minute());
}

}  // namespace wf
