/*
 * Holds the table of map events and carries one from its start in town to its reward. begin_event
 * stores the row and the frame and returns the room to go to; changing the room is left to the
 * caller. finish_event takes that row back, sends off the train or boat, marks the event finished
 * and pays the coins. A row number identifies an event throughout, as several rows can share a
 * type.
 */
#include "hub/events/map_events.hpp"

#include <array>

#include "core/progress/island.hpp"
#include "core/progress/town.hpp"
#include "core/progress/trains_data.hpp"
#include "hub/coins/purse.hpp"
#include "hub/labels/colours.hpp"
#include "hub/transit/timetable.hpp"
#include "services/analytics/events.hpp"

namespace wf::hub {
namespace {

// The train brings the last three stages of one station, in turn.
constexpr int railway_building = 6;
constexpr int first_railway_stage = 12;
// The turn runs 0, 1, 2, so the stages are 12, 13, 14 and then 12 again.
constexpr int railway_turns = 3;

constexpr double reported_span = 10;  // seconds

// Order matters for types with several rows: first_of and event_beginning_in return the first one.
std::vector<MapEvent> event_table() {
  using enum EventType;
  using enum MapEvent::State;
  using namespace label_colours;
  return {
      {cat_rescue, {2150, 393}, -3930, active, red, 1, 5},
      {logs, {5400, 393}, -3930, active, red, 2, 10},
      {logs, {5760, 551}, -5510, absent, red, 3, 15},
      {race_to_shop, {2440, 551}, -5510, absent, amber, 1, 5},
      {pit_repair, {5150, 551}, -5510, absent, red, 2, 5},
      {boxes, {1860, 160}, -1975, absent, red, 1, 5},
      {boxes, {3570, 177}, -2176, active, red, 2, 10},
      {boxes, {6240, 393}, -3930, active, red, 3, 15},
      {statue, {3005, 475}, -5111, absent, amber, 1, 5},
      {police_race, {3980, 475}, -5171, absent, red, 2, 10, {{Pack::police_game, keys::unlocked_police_race, 45}}},
      {trains, {1965, 325}, -3602, absent, red, 1, 5, {{Pack::trains_game, keys::unlocked_trains, 35}}},
      {island, {4300, 120}, -932, absent, red, 2, 10, {{Pack::island_game, keys::unlocked_island, 55}}},
  };
}

/// The train or the boat that brought the event leaves a second after the child is back in town.
void send_away(World& world, EventType type) {
  auto& [railway, boat] = world.state<Timetable>();
  if (type == EventType::trains) {
    if (railway) railway->alarm_time = world.seconds(1);
    int& turn = world.state<RailwayTurn>().trains_event_stage;
    // The turn moves on even when there is no railway to send away.
    turn = (turn + 1) % railway_turns;
  } else if (type == EventType::island && boat) {
    boat->alarm_time = world.seconds(1);
    boat->voyage.move_dir = 1;
  }
}

}  // namespace

std::string_view get_event_name(EventType type) {
  constexpr std::array names{"cat_rescue", "logs",         "race_to_shop", "pit_repair", "boxes",
                             "statue",     "policeracing", "trains",       "island"};
  return names.at(static_cast<std::size_t>(type));
}

RoomId first_room_of(World& world, EventType type) {
  // The island is settled first, as its room depends on the puzzle; the list below ends before it,
  // and at() would throw.
  if (type == EventType::island)
    return island_has_double_puzzle(world) ? island_rm_gm_double_puzzle : island_rm_gm_puzzle;
  constexpr std::array rooms{rm_rescue,        rm_log_clean,     rm_race_to_shop, rm_pit_repair,
                             rm_arrow_control, rm_statue_repair, rm_race,         rm_game_puzzle};
  return rooms.at(static_cast<std::size_t>(type));
}

MapEvents::MapEvents(World& world) : menu_events(event_table()) {
  // Rows marked active in the table start absent when their area is still closed.
  for (MapEvent& event : menu_events) {
    if (!area_open(world, event.unlock_stage)) event.state = MapEvent::State::absent;
  }
}

// A type without a row gives the number of rows, which is not a valid index.
int MapEvents::first_of(EventType type) const {
  return static_cast<int>(std::ranges::find(menu_events, type, &MapEvent::type) - menu_events.begin());
}

RoomId begin_event(World& world, int row) {
  MapEvents& events = world.state<MapEvents>();
  const EventType type = events[row].type;
  world.state<TownVisit>().cur_menu_event = row;
  events.started_in_frame = world.frame();
  if (type == EventType::trains) {
    TrainsData& railway = world.state<TrainsData>();
    railway.curr_building = railway_building;
    railway.curr_stage = first_railway_stage + world.state<RailwayTurn>().trains_event_stage;
  }
  send_event(world, "gameplay", "event_start", get_event_name(type));
  return first_room_of(world, type);
}

std::optional<int> event_beginning_in(World& world, RoomId room) {
  MapEvents& events = world.state<MapEvents>();
  for (int row = 0; row < events.count(); ++row) {
    // The state is not looked at: rm_log_clean gives row 1, even when another logs row is the
    // active one.
    if (first_room_of(world, events[row].type) == room) return row;
  }
  return {};
}

void finish_event(World& world) {
  MapEvents& events = world.state<MapEvents>();
  // Emptying cur_menu_event here means that a second call finds no row and pays nothing.
  const std::optional<int> row = std::exchange(world.state<TownVisit>().cur_menu_event, {});
  if (!row || *row < 0 || *row >= events.count()) return;

  MapEvent& event = events[*row];
  send_away(world, event.type);
  // The event controller starts the reward on seeing this state in town, then sets it to absent.
  event.state = MapEvent::State::finished;
  add_coins(world, event.reward_coins);

  const int span = world.seconds(reported_span);
  // Rounds up to spans begun: at 60 frames a second a span is 600, so 23 seconds give (1380 + 599)
  // / 600 = 3, and exactly 20 give 2.
  const auto spans_begun = (world.frame() - events.started_in_frame + span - 1) / span;
  send_event(world, "gameplay", "event_finish", get_event_name(event.type), spans_begun);
}

}  // namespace wf::hub
