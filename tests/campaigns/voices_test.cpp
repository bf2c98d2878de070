#include <fmt/core.h>

#include <set>

#include "campaigns/bare_railway.hpp"
#include "campaigns/railway/voices.hpp"
#include "core/saves/saves.hpp"
#include "support/stage_table.hpp"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RailwayVoices : public testing::Test {
 protected:
  // In Thai, which has no voices, every line is over as soon as it is asked for.
  RailwayVoices() : game({}, Rendering::never, start_with_bare_railway) {
    game.until(rm_main_menu);
    world().state<Saves>().current_mod = "th";
  }
  ~RailwayVoices() override { expect_clean(game); }

  World& world() { return game.world(); }

  /// What the voices were asked to say, over many tries.
  template <class Speak>
  std::set<std::string> asked(const Speak& speak, int tries = 60) {
    std::set<std::string> names;
    for (int i = 0; i < tries; ++i) {
      speak();
      for (const obj_snd& player : world().all<obj_snd>()) {
        if (player.voice) names.insert(player.name);
      }
      game.wait();
    }
    return names;
  }

  Driver game;
};

TEST_F(RailwayVoices, OpeningLinesNameTheVehicleAndPickATake) {
  struct Case {
    OpeningLine line;
    std::string_view vehicle;
    std::set<std::string> said;
  };
  const Case cases[] = {
      {OpeningLine::fuel, "g16_locomotive", {"lets/ph_lets_fuel16_1", "lets/ph_lets_fuel16_2"}},
      {OpeningLine::assemble, "g30_locomotive", {"lets/ph_lets_assemble16_1", "lets/ph_lets_assemble16_2"}},
      {OpeningLine::wash, "g22_locomotive", {"lets/ph_lets_wash16_1", "lets/ph_lets_wash16_2"}},
      {OpeningLine::crack, "g1_grader", {"lets/ph_lets_crack1_1", "lets/ph_lets_crack1_3"}},
      {OpeningLine::load,
       "g57_locomotive_subway",
       {"lets/ph_lets_load57_1", "lets/ph_lets_load57_2", "lets/ph_lets_load57_3"}},
      {OpeningLine::wash_first, "g2_tipper", {"lets/ph_lets_wash2_1", "lets/ph_lets_wash2_2", "lets/ph_lets_wash2_3"}},
      {OpeningLine::fuel_first,
       "g9_truck_mounted_crane",
       {"lets/ph_lets_fuel9_1", "lets/ph_lets_fuel9_2", "lets/ph_lets_fuel9_3"}},
      {OpeningLine::assemble_first,
       "all_locomotive_subway",
       {"lets/ph_lets_assemble-1_1", "lets/ph_lets_assemble-1_2", "lets/ph_lets_assemble-1_3"}},
  };
  for (const Case& line : cases) {
    SCOPED_TRACE(line.vehicle);
    EXPECT_EQ(asked([&] { voice_start_gm(world(), line.line, line.vehicle); }), line.said);
  }
}

TEST_F(RailwayVoices, SpeakOfTheRecordsVehicleAndOfTheStationsStage) {
  game.go_to(rm_game_puzzle, 2, 12);
  EXPECT_EQ(asked([&] { voice_start_gm(world(), OpeningLine::assemble); }, 20),
            (std::set<std::string>{"lets/ph_lets_assemble16_1", "lets/ph_lets_assemble16_2"}));
  world().state<RailwayNeighbours>().build_start_voice = [](World&) { return std::string("h2_stage_13"); };
  EXPECT_EQ(asked([&] { voice_start_gm(world(), OpeningLine::build_first); }, 1),
            (std::set<std::string>{"lets_build/h2_stage_13"}));
}

TEST_F(RailwayVoices, AGameThatWaitsForItsLineGoesOnWhenTheLineIsMissing) {
  const auto witness = world().create<Witness>();
  EXPECT_FALSE(voice_start_gm(world(), OpeningLine::load_first, "g56_underground_carriage", witness->note("spoken")));
  EXPECT_FALSE(voice_start_gm(world(), static_cast<OpeningLine>(7), "g1_grader", witness->note("no such line")));
  game.wait(2);
  EXPECT_THAT(witness->notes, ElementsAre(testing::Pair("spoken", 1), testing::Pair("no such line", 1)));
}

TEST_F(RailwayVoices, PraiseComesInTenWordsAndMaySilenceTheOthersFirst) {
  std::set<std::string> expected;
  for (int word = 1; word <= 10; ++word) expected.insert(fmt::format("inspiration/gc_inspiration_{}", word));
  EXPECT_EQ(asked([&] { voice_inspiration(world()); }, 200), expected);

  const auto witness = world().create<Witness>();
  voice_start_gm(world(), OpeningLine::wash, "g2_tipper", witness->note("spoken"));
  voice_inspiration(world(), true);
  game.wait(2);
  EXPECT_THAT(witness->notes, IsEmpty());
}

TEST_F(RailwayVoices, EveryVehicleHasAnEngineOfItsOwnAndSomeAnotherInOneRoom) {
  const std::pair<RoomId, std::string_view> heard[] = {
      {rm_game_puzzle, "transport/g57_engine_start"},
      {rm_game_stock, "transport/g57_engine_start_2"},
  };
  for (const auto& [room, sound] : heard) {
    game.go_to(room, "g57_locomotive_subway");
    EXPECT_EQ(get_snd_engine_car(world()), sound);
  }
  EXPECT_EQ(get_snd_engine_car(world(), "g5_trolley"), "transport/h4_engine_start_2");
  EXPECT_EQ(get_snd_engine_car(world(), "g53_truck_crane"), "transport/g53_engine_start_2");
  EXPECT_EQ(get_snd_engine_car(world(), "g99_nothing"), "transport/h1_engine_start");
  EXPECT_EQ(get_snd_engine_car(world(), "g20_logger"), get_snd_engine_car(world(), "g1_grader"));

  // Each sound that any stage asks for in any room has been made.
  std::set<std::string_view> sounds;
  for (const RoomId room : {rm_game_puzzle, rm_game_stock, rm_game_wash}) {
    const auto [first_building, first_stage] = find_railway_stage(world(), room).value();
    game.go_to(room, first_building, first_stage);
    for (const int building : railway_buildings()) {
      for (int stage = 0; stage < stage_count(building); ++stage) {
        sounds.insert(get_snd_engine_car(world(), get_lvl_transp(world(), building, stage)));
      }
    }
  }
  EXPECT_EQ(sounds.size(), 44);
  for (const std::string_view sound : sounds) {
    EXPECT_TRUE(game.platform().assets.exists(fmt::format("trains_game/sounds/{}.ogg", sound))) << sound;
  }
}

}  // namespace
}  // namespace wf
