#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/world/room.hpp"

/// The railway's chain of games for one stage of one station: the vehicle's puzzle; then the warehouse, fuelling or
/// the water station; the station's clip; then the train driver, welding or the wash; and back to town. Each game of
/// the chain ends by calling `next_game_trains`, and the campaign record says where the chain stands.
namespace wf {

class World;

/// Goes on to the chain's next game, or ends the chain in town. After the station's clip it first marks the stage
/// as played, saves the record and moves the record on to the next stage. Nothing outside the chain.
void next_game_trains(World& world);
/// Where `next_game_trains` would go from here, changing nothing; none outside the chain.
std::optional<RoomId> next_room_trains(World& world);
/// The railway event is over: the town pays for it and the child goes back there.
void end_railway_chain(World& world);
/// A game of the chain that has nothing to play with at this stage sends the child back to town at once, as the pause
/// would, and the event waits there as it was. The reason goes to the debug log.
void leave_railway_game(World& world, std::string_view why);

/// Whether the room is one of the chain's.
bool is_railway_room(RoomId room);
/// Whether the room's game comes after the station's clip, once the record has moved on to the next stage.
bool follows_station_clip(RoomId room);
/// Whether the record stands at its building's last stage, whose clip ends the chain itself.
bool at_last_stage(World& world);

/// After a puzzle that could lead to the warehouse or to fuelling: 0 the warehouse, 1 fuelling. The stages that
/// offer both take turns.
int get_number_random_stage(World& world);

/// The vehicle that the game of this room plays with: that of the stage whose clip comes next, or that was just shown.
std::string_view railway_vehicle(World& world);

/// The games that the chain plays at that building and stage, in their order: the puzzle, what follows it, the
/// station's clip and what follows that, as the record, the switches and the neighbours' tables now stand. Where the
/// game after the clip is another on a replay than on a first play, both are there. Empty for a stage that is not.
std::vector<RoomId> railway_stage_rooms(World& world, int building, int stage);
bool railway_stage_plays(World& world, RoomId room, int building, int stage);
/// Sets the record to that building and stage as the chain would when it reaches the room. False, and no change,
/// when the chain does not play the room there.
bool enter_railway_stage(World& world, RoomId room, int building, int stage);
/// The first building and stage at which the chain plays the room, with the vehicle of that name if one is given.
std::optional<std::pair<int, int>> find_railway_stage(World& world, RoomId room, std::string_view vehicle = {});

/// The sound of the station's clip at the record's building and stage, or at another; phase 0 is its idle loop.
/// A clip without a sound of its own has the first station's idle.
std::string get_snd_building(World& world, int phase = 0);
std::string get_snd_building(World& world, int phase, int building, int stage);

}  // namespace wf
