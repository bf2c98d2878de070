/*
 * Prepares the world as the hub, the railway or the island would, and then changes room. The three
 * ways in share `TownVisit` and end alike: the visit, the event and the stage are settled first,
 * and the move to the room comes last. The other functions tell the driver where the game stands
 * and where a campaign goes next.
 */
#include "drive/backstage.hpp"

#include "campaigns/island/router.hpp"
#include "campaigns/railway/router.hpp"
#include "core/progress/town.hpp"
#include "core/rooms/room_change.hpp"
#include "core/saves/saves.hpp"
#include "games/police/race.hpp"
#include "hub/events/map_events.hpp"
#include "interface/dialogs/dialog.hpp"

namespace wf::backstage {
namespace {

/// The four buildings that a vehicle drives into.
bool is_service(RoomId room) {
  return room == rm_puzzle || room == rm_g3_fueling || room == rm_wash || room == rm_g5_repair;
}

}  // namespace

bool settled(World& world) { return !world.in_room(rm_start) && !world.changing_room() && !change_under_way(world); }

bool asks_to_quit(World& world) {
  return std::ranges::any_of(world.all<obj_dlg>(),
                             [](const obj_dlg& dialog) { return dialog.name == DialogKind::exit; });
}

void set_race_level(World& world, int level) {
  SaveMap& save = world.state<Saves>().police_race;
  save.set(keys::race_tutorial, level == 0);
  // Level 0 sets the tutorial flag and still stores 1 as the level; level 3 stores 3 and clears
  // the flag.
  save.set(keys::level_save, std::max(level, 1));
  save.save();
  world.state<police::RaceRun>().is_tutorial = level == 0;
}

void enter(World& world, RoomId room, std::optional<int> vehicle) {
  TownVisit& visit = world.state<TownVisit>();
  // A service building gets a vehicle in either case, the dumper if none is given; other rooms may
  // be entered with none.
  visit.current_machine = is_service(room) ? vehicle.value_or(vehicles::dumper) : vehicle;
  visit.enter_mode = vehicle && room == rm_building ? EnterMode::move_car : EnterMode::tap;
  if (const auto event = hub::event_beginning_in(world, room)) hub::begin_event(world, *event);
  room_goto_ext(world, room, is_service(room) ? Transition::slide : Transition::fade);
}

void enter_railway(World& world, RoomId room, int building, int stage) {
  TownVisit& visit = world.state<TownVisit>();
  visit.current_machine = std::nullopt;
  visit.enter_mode = EnterMode::tap;
  // The event is looked up by the puzzle room, and not by the room that is entered.
  if (const auto event = hub::event_beginning_in(world, rm_game_puzzle)) hub::begin_event(world, *event);
  enter_railway_stage(world, room, building, stage);
  room_goto_ext(world, room);
}

void enter_island(World& world, RoomId room, int island, int stage) {
  TownVisit& visit = world.state<TownVisit>();
  visit.current_machine = std::nullopt;
  visit.enter_mode = EnterMode::tap;
  // Without such a stage there is no event and no change of room.
  if (!enter_island_stage(world, room, island, stage)) return;
  if (const auto event = hub::event_beginning_in(world, island_puzzle_room(world))) hub::begin_event(world, *event);
  island_play_scenario(world, island_scenario_for(world, room));
}

std::optional<RoomId> railway_next(World& world) {
  if (is_island_room(world.room().id)) {
    const auto next = next_room_island(world);
    // A next room that this world does not have is answered with the town, as is no next room at
    // all.
    return next && world.room_named(next->name) ? next : std::optional<RoomId>(rm_main_menu);
  }
  // The last stage's clip ends the chain by itself.
  if (world.in_room(rm_gm_building) && at_last_stage(world)) return rm_main_menu;
  return next_room_trains(world);
}

}  // namespace wf::backstage
