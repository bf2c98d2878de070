#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "campaigns/bare_railway.hpp"
#include "campaigns/railway/voices.hpp"
#include "core/progress/switches.hpp"
#include "core/progress/town.hpp"
#include "support/stage_table.hpp"

namespace wf {
namespace {

using testing::ElementsAreArray;

/// The chain of one building, stage by stage. After the puzzle: W the warehouse, C colour fuelling, H the water
/// station, B the station's clip at once; a * marks the stages where the warehouse and fuelling take turns. After the
/// clip: D the driver, S the wash, L welding, S/L the wash on a first play and welding on a replay, L/S the other way
/// round, and E the clip ends the chain.
struct Routes {
  int building;
  std::string_view after_puzzle;
  std::string_view after_clip;
};

constexpr Routes routes[] = {
    {0, "C W* C* W C W* W C* W W C C H W B", "S/L L/S D S D D S/L D S/L L/S D D S S E"},
    {1, "C W W W W W* C* H B", "D S S L/S S/L D D S E"},
    {2, "C* W* W W C W W C* C W W W H W B", "S/L L/S S S D L/S S/L D D L/S S/L L/S S S E"},
    {3, "C W* W C* W W* W C B", "S/L L/S S D S/L D S S E"},
    {4, "C W* C* W C C W* W C C W C* H W B", "S/L D D S S/L L/S D L/S D D S/L D S S E"},
    {5, "W* C C C W C W C B", "D D D L/S S/L D S D E"},
    {6, "C C C C C C C W* W W C* W* W W B", "S/L L/S D D S/L L/S D D S/L L/S D D D S E"},
    {7, "W* C* W* C* W*", "S/L L/S S/L L/S E"},
    {16, "W* C* W* C* W*", "S/L L/S S/L L/S E"},
};

std::vector<std::string_view> split(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

std::vector<RoomId> expected_chain(std::string_view after_puzzle, std::string_view after_clip, bool replay) {
  std::vector<RoomId> rooms{rm_game_puzzle};
  switch (after_puzzle.front()) {
    case 'W': rooms.push_back(rm_game_stock); break;
    case 'C': rooms.push_back(rm_game_color_fuel); break;
    case 'H': rooms.push_back(rm_gm_waterstation); break;
    default: break;
  }
  rooms.push_back(rm_gm_building);
  if (after_clip == "D") rooms.push_back(rm_game_driver);
  if (after_clip == "S") rooms.push_back(rm_game_wash);
  if (after_clip == "S/L") rooms.push_back(replay ? rm_game_welding : rm_game_wash);
  if (after_clip == "L/S") rooms.push_back(replay ? rm_game_wash : rm_game_welding);
  rooms.push_back(rm_main_menu);
  return rooms;
}

class RailwayRouter : public testing::Test {
 protected:
  RailwayRouter() : game({}, Rendering::never, start_with_bare_railway) {
    game.until(rm_main_menu);
    world().state<Switches>().ad = false;  // the gates have tests of their own
  }
  ~RailwayRouter() override { expect_clean(game); }

  World& world() { return game.world(); }
  TrainsData& record() { return world().state<TrainsData>(); }
  nlohmann::json saved_record() { return game.get("trains_data.json"); }

  /// Wins each game of the chain as soon as it shows, until the chain is back in town.
  std::vector<RoomId> walk_chain() {
    std::vector<RoomId> rooms{world().room().id};
    while (!game.in_room(rm_main_menu) && rooms.size() < 8) {
      const int entries = game.count(Happening::Type::room);
      game.in_room(rm_gm_building) ? finish_station_clip(world()) : next_game_trains(world());
      game.wait_until([&] { return game.settled() && game.count(Happening::Type::room) > entries; });
      rooms.push_back(world().room().id);
    }
    return rooms;
  }

  Driver game;
};

TEST_F(RailwayRouter, LeadsEveryStageOfEveryBuildingThroughItsChainAndBackToTown) {
  connect_neighbour_tables(world());
  int chains = 0;
  for (const auto& [building, after_puzzle, after_clip] : routes) {
    const auto puzzle_steps = split(after_puzzle);
    const auto clip_steps = split(after_clip);
    ASSERT_EQ(puzzle_steps.size(), stage_count(building));
    ASSERT_EQ(clip_steps.size(), stage_count(building));
    for (int stage = 0; stage < stage_count(building); ++stage) {
      for (const bool replay : {false, true}) {
        SCOPED_TRACE(testing::Message() << "building " << building << ", stage " << stage
                                        << (replay ? ", played again" : ", played first"));
        const bool ends_at_clip = clip_steps[stage] == "E";
        // A first play comes after the stages before it; a replay after the whole building.
        const int before = replay ? stage_count(building) : stage;
        record().get_progress(building);
        record().progress.at(building) = before;
        const int turn = world().state<RailwayTurn>().trains_event_stage;
        const int coins = game.get("user_data.json").at("coin_cnt").get<int>();

        game.go_to(rm_game_puzzle, building, stage);
        EXPECT_THAT(walk_chain(), ElementsAreArray(expected_chain(puzzle_steps[stage], clip_steps[stage], replay)));

        const nlohmann::json saved = saved_record();
        EXPECT_EQ(saved.at("progress").at(building), ends_at_clip ? before : std::max(before, stage + 1));
        EXPECT_EQ(saved.at("curr_stage"), stage);  // the stage moves on after the save
        EXPECT_EQ(record().curr_stage, ends_at_clip ? stage : stage + 1);
        EXPECT_EQ(world().state<RailwayTurn>().trains_event_stage, (turn + 1) % 3);
        EXPECT_FALSE(world().state<TownVisit>().cur_menu_event);
        EXPECT_EQ(game.get("user_data.json").at("coin_cnt"), coins + 5);
      }
      ++chains;
    }
  }
  EXPECT_EQ(chains, 97);
}

TEST_F(RailwayRouter, NamesTheGamesThatEachStagePlaysOnAFirstPlayAndOnAReplay) {
  connect_neighbour_tables(world());
  for (const auto& [building, after_puzzle, after_clip] : routes) {
    const auto puzzle_steps = split(after_puzzle);
    const auto clip_steps = split(after_clip);
    for (int stage = 0; stage < stage_count(building); ++stage) {
      SCOPED_TRACE(testing::Message() << "building " << building << ", stage " << stage);
      std::vector<RoomId> played;
      for (const bool replay : {false, true}) {
        for (const RoomId room : expected_chain(puzzle_steps[stage], clip_steps[stage], replay)) {
          if (room != rm_main_menu && std::ranges::find(played, room) == played.end()) played.push_back(room);
        }
      }
      EXPECT_THAT(railway_stage_rooms(world(), building, stage), ElementsAreArray(played));
    }
  }
  EXPECT_THAT(railway_stage_rooms(world(), 6, 15), testing::IsEmpty());
  EXPECT_THAT(railway_stage_rooms(world(), 9, 0), testing::IsEmpty());
  // Where the warehouse and fuelling take turns, a building finished once more has the other.
  EXPECT_FALSE(railway_stage_plays(world(), rm_game_color_fuel, 1, 5));
  record().get_finish_build(1);
  record().finish_build.at(1) = 1;
  EXPECT_TRUE(railway_stage_plays(world(), rm_game_color_fuel, 1, 5));
  EXPECT_FALSE(railway_stage_plays(world(), rm_game_stock, 1, 5));
}

TEST_F(RailwayRouter, TakesTheBranchForAMissingRowWhenATableIsSilentOrTheStageUnknown) {
  struct Case {
    std::string_view what;
    int building;
    int stage;
    std::vector<RoomId> chain;
  };
  // Only fuelling's colours are connected: no stage loads at the warehouse. Whether a vehicle is welded the catalogue
  // answers, and none of these stages comes to welding.
  world().state<RailwayNeighbours>().has_stock_config = nullptr;
  const Case cases[] = {
      {"a vehicle with a colour",
       0,
       0,
       {rm_game_puzzle, rm_game_color_fuel, rm_gm_building, rm_game_wash, rm_main_menu}},
      {"a vehicle without one", 6, 12, {rm_game_puzzle, rm_game_fueling, rm_gm_building, rm_game_driver, rm_main_menu}},
      {"a building of no table", 9, 3, {rm_game_puzzle, rm_game_fueling, rm_gm_building, rm_game_wash, rm_main_menu}},
      {"a stage past the last", 7, 5, {rm_game_puzzle, rm_game_fueling, rm_gm_building, rm_game_wash, rm_main_menu}},
  };
  for (const Case& chain : cases) {
    SCOPED_TRACE(chain.what);
    game.go_to(rm_game_puzzle, 0, 0);
    record().curr_building = chain.building;
    record().curr_stage = chain.stage;
    EXPECT_THAT(walk_chain(), ElementsAreArray(chain.chain));
    EXPECT_EQ(saved_record().at("progress").at(chain.building), chain.stage + 1);
  }
}

TEST_F(RailwayRouter, SwitchesTakeTheDriverAndWeldingOffTheRouteOrPlayOnlyTheClips) {
  connect_neighbour_tables(world());
  struct Case {
    bool clips_only;
    bool driver_enable;
    bool welding_visible;
    RoomId after_clip;
  };
  // Stage 5 of the first building leads to the driver, and as a stage whose next is even, to welding without him.
  for (const Case& switches : {Case{true, true, true, rm_gm_building}, Case{false, false, true, rm_game_welding},
                               Case{false, false, false, rm_game_wash}}) {
    world().state<Switches>() = {.ad = false,
                                 .clips_only = switches.clips_only,
                                 .driver_enable = switches.driver_enable,
                                 .welding_visible = switches.welding_visible};
    game.go_to(rm_gm_building, 0, 5);
    record().progress.at(0) = 0;
    finish_station_clip(world());
    game.until(switches.after_clip);
    EXPECT_EQ(record().curr_stage, 6);
  }
}

TEST_F(RailwayRouter, TheStationsClipHasTheFirstStationsIdleWhenItHasNoSoundOfItsOwn) {
  constexpr std::string_view first_idle = "h0/snd_building/h1_action_idle";
  world().state<RailwayNeighbours>().station_sound = {};  // a station that says nothing
  EXPECT_EQ(get_snd_building(world(), 0, 6, 12), first_idle);
  world().state<RailwayNeighbours>().station_sound = [](World&, int phase, int building, int stage) {
    return building == 6 ? std::optional(fmt::format("h6/snd_building/h{}_action_{}", stage + 1, phase)) : std::nullopt;
  };
  EXPECT_EQ(get_snd_building(world(), 2, 6, 12), "h6/snd_building/h13_action_2");
  EXPECT_EQ(get_snd_building(world(), 0, 3, 1), first_idle);
}

TEST_F(RailwayRouter, AGamesPraiseWaitsForTheLineBeforeItAndIsSaidWholeBeforeTheChainGoesOn) {
  game.go_to(rm_game_puzzle, 2, 3);
  const auto opening = voicePlay(world(), "lets/ph_lets_assemble15_1");
  game.wait(10);
  const auto praise = voice_inspiration(world());
  ASSERT_TRUE(opening && praise);
  const RoomId after_puzzle = next_room_trains(world()).value();
  next_game_trains(world());
  EXPECT_TRUE(praise->waiting()) << "it waits for the line before it";
  game.wait_until([&] { return !opening; }, 300);
  game.wait();
  EXPECT_TRUE(praise->sound);
  while (praise) {
    EXPECT_TRUE(game.in_room(rm_game_puzzle)) << "the room change would silence the praise";
    game.wait();
  }
  game.until(after_puzzle);
  // A praise that silences the others first starts at once, and the chain goes on once, when it has been said.
  voicePlay(world(), "lets/ph_lets_assemble15_1");
  const auto silencing = voice_inspiration(world(), true);
  const int changes = game.count(Happening::Type::room);
  next_game_trains(world());
  next_game_trains(world());
  game.wait(5);
  EXPECT_TRUE(silencing->sound && game.in_room(after_puzzle));
  game.until(rm_gm_building);
  EXPECT_EQ(game.count(Happening::Type::room), changes + 2) << "through the release room, once";
}

TEST_F(RailwayRouter, DoesNothingOutsideTheChain) {
  next_game_trains(world());
  game.wait(30);
  EXPECT_TRUE(game.in_room(rm_main_menu));
  EXPECT_EQ(next_room_trains(world()), std::nullopt);
}

TEST(RailwayStages, NameTheirVehiclesAndTheirNumbers) {
  EXPECT_EQ(get_transp_id("g16_shed"), 16);
  EXPECT_EQ(get_transp_id("g1_rake"), 1);
  EXPECT_EQ(get_transp_id("g57_long_tram"), 57);
  EXPECT_EQ(get_transp_id("all_locomotive_tram"), std::nullopt);
  EXPECT_EQ(get_transp_id(""), std::nullopt);
  // The trolley of the wild west's third stage is another in the puzzle and the wash than in the other games.
  const std::string_view trolley = stage_vehicle(2, 2, rm_game_puzzle);
  EXPECT_FALSE(trolley.empty());
  EXPECT_EQ(stage_vehicle(2, 2, rm_game_wash), trolley);
  const std::string_view own = stage_vehicle(2, 2, rm_game_stock);
  EXPECT_TRUE(get_transp_id(own));
  EXPECT_NE(own, trolley);
  EXPECT_EQ(stage_vehicle(2, 2, rm_gm_building), own);
  EXPECT_EQ(stage_vehicle(16, 4, rm_game_stock), stage_vehicle(7, 4, rm_game_stock));
  EXPECT_EQ(stage_vehicle(6, 15, rm_game_stock), "");
}

}  // namespace
}  // namespace wf
