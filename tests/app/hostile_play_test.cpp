#include <fmt/core.h>

#include <iostream>
#include <random>

#include "app/game.hpp"
#include "campaigns/bare_railway.hpp"
#include "core/progress/town.hpp"
#include "drive/players/players.hpp"
#include "support/gameplay.hpp"
#include "support/stage_table.hpp"

namespace wf {
namespace {

constexpr int monkey_frames = 400;

/// Whether play can lead to the room: a game of the railway's chain only if some stage's chain plays it.
bool reached_in_play(World& world, RoomId room) {
  return !is_railway_room(room) || room == rm_game_puzzle || find_railway_stage(world, room);
}

/// The rooms of the packs; a new pack's rooms join here.
std::vector<RoomId> pack_rooms(World& world) {
  std::vector<RoomId> rooms;
  std::ranges::copy_if(railway_rooms, std::back_inserter(rooms),
                       [&](RoomId room) { return reached_in_play(world, room); });
  rooms.insert(rooms.end(), {rm_race, island_rm_gm_puzzle, island_rm_gm_fuel, island_rm_gm_wash});
  return rooms;
}

/// Every room that holds a game and that play can lead to, so that a new one is tried too, and those that hold none.
std::vector<RoomId> rooms_to_try(World& world) {
  std::vector<RoomId> rooms{rm_main_menu, rm_langSel, rm_parental};
  for (const RoomId room : world.room_ids()) {
    if (players::player_of(room.name) && reached_in_play(world, room)) rooms.push_back(room);
  }
  return rooms;
}

/// Takes the game to where a monkey alone would never get.
void play_for(Driver& game, int frames) {
  try {
    game.play(frames);
  } catch (const DriveError&) {
    game.lift_all();
  }
}

/// The game, with a bare room in place of each room of the railway's chain that is still to come, so that a game won
/// there has somewhere to go.
void start_with_whole_railway(World& world) {
  start_game(world);
  for (const RoomId room : railway_rooms) {
    if (!world.room_named(room.name)) world.add_room({.id = room, .enter = add_pause_button});
  }
}

void let_loose(Launch launch) {
  Driver game(std::move(launch), Rendering::never, start_with_whole_railway);
  game.monkey(monkey_frames);
  game.go_home();
  for (const RoomId room : rooms_to_try(game.world())) {
    for (const int frames_played : {0, 300}) {
      SCOPED_TRACE(testing::Message() << room.name << " after " << frames_played << " frames of play");
      enter_where_played(game, room);
      play_for(game, frames_played);
      game.monkey(monkey_frames);
      ASSERT_NO_THROW(game.go_home());
    }
  }
  // The town has not been jammed either.
  game.visit(rm_g3_fueling);
  game.play();
  expect_clean(game);
}

TEST(Monkey, LeavesAWayBackToTownFromEveryRoom) { let_loose({.size = screens::tablet, .seed = 11}); }

TEST(Monkey, LeavesAWayBackToTownThroughTheAgeGateAndTheAds) {
  let_loose({.size = screens::long_phone,
             .seed = 12,
             .build = Build::android,
             .language = "de",
             .services = {.ads = ServiceSettings::Ads::demo, .remote = {{"first_inter_timeout", "0"}}}});
}

TEST(Monkey, LeavesAWayBackFromEveryRailwayRoomWithTheVehicleOfEveryBuilding) {
  constexpr int frames = 200;
  constexpr int last_building = 16;
  Driver game({.seed = 13}, Rendering::never, start_with_whole_railway);
  std::minstd_rand random(13);
  for (int building = 0; building <= last_building; ++building) {
    if (stage_count(building) <= 0) continue;
    for (const RoomId room : railway_rooms) {
      std::vector<int> stages;
      for (int stage = 0; stage < stage_count(building); ++stage) {
        if (railway_stage_plays(game.world(), room, building, stage)) stages.push_back(stage);
      }
      if (stages.empty()) continue;  // the building's chain never leads there
      const int stage = stages.at(random() % stages.size());
      SCOPED_TRACE(testing::Message() << room.name << " at building " << building << ", stage " << stage);
      game.go_to(room, building, stage);
      game.monkey(frames);
      ASSERT_NO_THROW(game.go_home());
    }
  }
  expect_clean(game);
}

TEST(PackRooms, TwoHundredChangesLeaveNoInstancesPicturesSoundsOrMemoryBehind) {
  constexpr int least_changes = 200;
  [[maybe_unused]] constexpr double most_growth = 8;  // MiB, for the allocator's own keeping
  constexpr int traffic = 5;  // the town's cars come and go by chance, a room that leaks leaves some each lap
  Driver game({.seed = 5}, Rendering::never, start_with_whole_railway);
  const std::vector<RoomId> lap = pack_rooms(game.world());
  const auto run_lap = [&] {
    for (const RoomId room : lap) {
      enter_where_played(game, room);
      game.wait(60);
    }
    game.go_home();
  };
  run_lap();
  run_lap();
  const GameStats first = game.stats();
  const double first_resident = resident_mebibytes();
  int changes = 2 * static_cast<int>(lap.size() + 1);
  while (changes < least_changes) {
    run_lap();
    changes += static_cast<int>(lap.size() + 1);
    const GameStats now = game.stats();
    SCOPED_TRACE(testing::Message() << "after " << changes << " room changes");
    EXPECT_NEAR(now.instances, first.instances, traffic);
    EXPECT_EQ(now.streams, first.streams);
    EXPECT_EQ(now.graphics.sprites, first.graphics.sprites);
    EXPECT_EQ(now.graphics.surfaces, first.graphics.surfaces);
  }
  const double growth = resident_mebibytes() - first_resident;
#if !defined(__SANITIZE_ADDRESS__)
  // The address sanitizer holds freed memory back on purpose, up to a quarter of a gigabyte, so there the resident
  // size tells how full that is; its own leak check stands in.
  EXPECT_LT(growth, most_growth);
#endif
  std::cout << fmt::format(
      "{} room changes: {} instances, {} sprites, {} surfaces, {} streams; resident {:.1f} MiB, "
      "{:+.1f} MiB since the second lap\n",
      changes, first.instances, first.graphics.sprites, first.graphics.surfaces, first.streams, resident_mebibytes(),
      growth);
  expect_clean(game);
}

TEST(SaveFolder, ThatTakesNoWritesLeavesTheGamePlayableAndTheReasonLogged) {
  Driver game;
  game.platform().saves.fail_at = [](auto step) { return step == WritableFolder::WriteStep::write; };
  for (int stage = 1; stage <= 2; ++stage) {
    game.visit(rm_building);
    game.play();
  }
  EXPECT_EQ(get_progress(game.world()), 2);
  EXPECT_THAT(game.names(Happening::Type::log),
              Contains(testing::StartsWith("user_data.json could not be saved: cannot write")));
  expect_clean(game);
}

}  // namespace
}  // namespace wf
