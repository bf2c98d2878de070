/*
 * Moves map events from absent to active on a timer, and turns the stored states into labels when
 * the town opens. The timer's pause grows with the number of active events and is set again after
 * each try. States live in MapEvents, so an event activated in another room gets its label from
 * the next on_room_start in town.
 */
#include "hub/events/event_controller.hpp"

#include "hub/events/event_label.hpp"
#include "hub/map/map_space.hpp"
#include "hub/progress.hpp"
#include "hub/zones/service_visits.hpp"

namespace wf::hub {
namespace {

using enum MapEvent::State;

// Seconds.
constexpr int shortest_pause = 5;
// With no active event the pause is 5 seconds, with two it is 55.
constexpr int pause_for_each_event = 25;

Ref<obj_main_menu_event_label> put_up_label(World& world, int row) {
  const MapEvent& event = world.state<MapEvents>()[row];
  return world.create<obj_main_menu_event_label>(to_room(world, event.pos), event.depth, row, event);
}

bool can_come_up(World& world, const MapEvent& event) {
  const bool game_is_here = !event.purchase || world.state<LoadStatus>().ready(event.purchase->load_key);
  return event.state == absent && event.auto_active() && game_is_here && area_open(world, event.unlock_stage);
}

}  // namespace

void activate_event(World& world, int row) {
  // An event that was active already gets no second label or chime.
  const bool is_new = std::exchange(world.state<MapEvents>()[row].state, active) != active;
  if (!is_new || !world.in_room(rm_main_menu)) return;
  snd(world, "snd_menu_new_event_icon");
  put_up_label(world, row);
}

void obj_main_menu_event_ctrl::on_room_start() {
  if (!world().in_room(rm_main_menu)) return;
  world().state<TownVisit>().cur_menu_event.reset();

  MapEvents& events = world().state<MapEvents>();
  for (int row = 0; row < events.count(); ++row) {
    MapEvent& event = events[row];
    if (event.state == absent || !area_open(world(), event.unlock_stage)) continue;
    const auto label = put_up_label(world(), row);
    if (event.state == finished) {
      label->start_reward();
      // The label now carries the reward by itself, and the row is free to come up again.
      event.state = absent;
    }
  }
  const int pause = pause_between_events();
  // A running countdown is only ever shortened here: with 50 seconds left and one active event it
  // drops to 30, with 10 left it stays.
  next_event.start(next_event.running() ? std::min(next_event.remaining(), pause) : pause);
}

void obj_main_menu_event_ctrl::on_step() { count_down_rests(world()); }

void obj_main_menu_event_ctrl::activate_one() {
  MapEvents& events = world().state<MapEvents>();
  std::vector<int> available;
  for (int row = 0; row < events.count(); ++row) {
    if (can_come_up(world(), events[row])) available.push_back(row);
  }
  if (!available.empty()) activate_event(world(), random().pick(available));
  // Restarted even when nothing could come up, or the timer would stay stopped until the next
  // visit to town.
  next_event.start(pause_between_events());
}

int obj_main_menu_event_ctrl::pause_between_events() const {
  const auto on_map = std::ranges::count(world().state<MapEvents>().menu_events, active, &MapEvent::state);
  return seconds(shortest_pause + pause_for_each_event * static_cast<int>(on_map));
}

}  // namespace wf::hub
