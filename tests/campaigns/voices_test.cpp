/*
 * Runs the railway campaign without rendering and checks which sound files its spoken lines and
 * vehicle engines ask for. The fixture brings the game to the main menu, and a helper there
 * repeats a request and gathers the names that the voice players were given. Expected names are
 * compared as whole sets, so a take too many fails as surely as one too few. Tests of callbacks
 * let the game run on before they look at what a witness noted. The engine tests move from room to
 * room, because the answer depends on the room the game is in.
 */
#include <fmt/core.h>

#include <set>

#include "campaigns/bare_railway.hpp"
#include "campaigns/railway/voices.hpp"
#include "core/saves/saves.hpp"
#include "support/stage_table.hpp"
#include "support/vehicle_kinds.hpp"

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
  std::string_view any_vehicle() { return world().state<RailwayVehicles>().entries().front().name; }

  /// What the voices were asked to say, over many tries.
  template <class Speak>
  std::set<std::string> asked(const Speak& speak, int tries = 60) {
    // A set drops repeats, so the result shows which takes can come up, not how often.
    std::set<std::string> names;
    for (int i = 0; i < tries; ++i) {
      speak();
      for (const obj_snd& player : world().all<obj_snd>()) {
        // Players are read right after the request, before the wait lets the game move on; the
        // voice flag keeps other sounds out of the result.
        if (player.voice) names.insert(player.name);
      }
      game.wait();
    }
    return names;
  }

  Driver game;
};

TEST_F(RailwayVoices, OpeningLinesNameTheVehicleAndPickATake) {
  // A vehicle is spoken of by its own number, one or two digits long, unless its rig names another's.
  const auto own_number = [](const VehicleEntry& vehicle) { return !has_fact(vehicle, "voice.number"); };
  const auto digits = [&](int fewest, int most) {
    return first_railway_vehicle(world(), [&](const VehicleEntry& vehicle) {
      // A name without a number becomes -1, which lies below both ranges asked for, so such a
      // vehicle is not picked.
      const int number = get_transp_id(vehicle.name).value_or(-1);
      return own_number(vehicle) && number >= fewest && number <= most;
    });
  };
  const std::string one_digit = digits(0, 9), two_digits = digits(10, 99);
  std::vector<const VehicleEntry*> spoken_as_another;
  for (const VehicleEntry& vehicle : world().state<RailwayVehicles>().entries()) {
    if (!own_number(vehicle)) spoken_as_another.push_back(&vehicle);
  }
  // The table below dereferences the numbers of both names, so the test must stop here if either
  // search found nothing.
  ASSERT_FALSE(one_digit.empty() || two_digits.empty() || spoken_as_another.empty());
  const auto stage = first_stage_playing(baked_railway_stages(), rm_game_puzzle,
                                         [](std::string_view vehicle) { return !get_transp_id(vehicle); });
  ASSERT_TRUE(stage) << "a final train";
  const std::string final_train(stage_vehicle(stage->first, stage->second, rm_game_puzzle));

  struct Case {
    OpeningLine line;
    std::string vehicle;
    int number;                      ///< that its voices speak
    std::vector<std::string> takes;  ///< with "{}" for the number
  };
  // A line and its "first" form share a file stem: fuel has takes 1 and 2, fuel_first adds 3. The
  // crack line has takes 1 and 3 only. The final train has no number, so its names are expected
  // with -1, as in "lets/ph_lets_assemble-1_1".
  std::vector<Case> cases = {
      {OpeningLine::fuel, two_digits, *get_transp_id(two_digits), {"lets/ph_lets_fuel{}_1", "lets/ph_lets_fuel{}_2"}},
      {OpeningLine::crack, one_digit, *get_transp_id(one_digit), {"lets/ph_lets_crack{}_1", "lets/ph_lets_crack{}_3"}},
      {OpeningLine::load,
       two_digits,
       *get_transp_id(two_digits),
       {"lets/ph_lets_load{}_1", "lets/ph_lets_load{}_2", "lets/ph_lets_load{}_3"}},
      {OpeningLine::wash_first,
       one_digit,
       *get_transp_id(one_digit),
       {"lets/ph_lets_wash{}_1", "lets/ph_lets_wash{}_2", "lets/ph_lets_wash{}_3"}},
      {OpeningLine::fuel_first,
       one_digit,
       *get_transp_id(one_digit),
       {"lets/ph_lets_fuel{}_1", "lets/ph_lets_fuel{}_2", "lets/ph_lets_fuel{}_3"}},
      {OpeningLine::assemble_first,
       final_train,
       -1,
       {"lets/ph_lets_assemble{}_1", "lets/ph_lets_assemble{}_2", "lets/ph_lets_assemble{}_3"}},
  };
  for (const VehicleEntry* vehicle : spoken_as_another) {
    const int number = static_cast<int>(*vehicle->number("voice.number"));
    // If the rig's number equalled the vehicle's own, the cases added below could not tell which
    // of the two was spoken.
    EXPECT_NE(number, get_transp_id(vehicle->name)) << vehicle->name;
    cases.push_back(
        {OpeningLine::assemble, vehicle->name, number, {"lets/ph_lets_assemble{}_1", "lets/ph_lets_assemble{}_2"}});
    cases.push_back({OpeningLine::wash, vehicle->name, number, {"lets/ph_lets_wash{}_1", "lets/ph_lets_wash{}_2"}});
  }
  for (const Case& line : cases) {
    SCOPED_TRACE(testing::Message() << line.vehicle << ", line " << static_cast<int>(line.line));
    std::set<std::string> said;
    // The pattern is known only at run time, hence fmt::runtime; number 16 turns
    // "lets/ph_lets_wash{}_2" into "lets/ph_lets_wash16_2".
    for (const std::string& take : line.takes) said.insert(fmt::format(fmt::runtime(take), line.number));
    EXPECT_EQ(asked([&] { voice_start_gm(world(), line.line, line.vehicle); }), said);
  }
}

TEST_F(RailwayVoices, SpeakOfTheRecordsVehicleAndOfTheStationsStage) {
  game.go_to(rm_game_puzzle, 2, 12);
  // No vehicle is passed, so the line has to find it from the stage just entered, whose vehicle
  // has number 16.
  EXPECT_EQ(asked([&] { voice_start_gm(world(), OpeningLine::assemble); }, 20),
            (std::set<std::string>{"lets/ph_lets_assemble16_1", "lets/ph_lets_assemble16_2"}));
  // The build line takes its whole name from this hook, with no number or take to choose, so a
  // single try is enough.
  world().state<RailwayNeighbours>().build_start_voice = [](World&) { return std::string("h2_stage_13"); };
  EXPECT_EQ(asked([&] { voice_start_gm(world(), OpeningLine::build_first); }, 1),
            (std::set<std::string>{"lets_build/h2_stage_13"}));
}

TEST_F(RailwayVoices, AGameThatWaitsForItsLineGoesOnWhenTheLineIsMissing) {
  const auto witness = world().create<Witness>();
  EXPECT_FALSE(voice_start_gm(world(), OpeningLine::load_first, any_vehicle(), witness->note("spoken")));
  // A value outside the known lines must still call back, or a game waiting on it would stall.
  EXPECT_FALSE(voice_start_gm(world(), static_cast<OpeningLine>(7), any_vehicle(), witness->note("no such line")));
  game.wait(2);
  // ElementsAre wants exactly these two notes in this order, so a callback that came twice would
  // fail too.
  EXPECT_THAT(witness->notes, ElementsAre(testing::Pair("spoken", 1), testing::Pair("no such line", 1)));
}

TEST_F(RailwayVoices, PraiseComesInTenWordsAndMaySilenceTheOthersFirst) {
  std::set<std::string> expected;
  for (int word = 1; word <= 10; ++word) expected.insert(fmt::format("inspiration/gc_inspiration_{}", word));
  // With ten words, if equally likely, 200 tries miss a given one with a chance of 0.9^200, under
  // one in a billion.
  EXPECT_EQ(asked([&] { voice_inspiration(world()); }, 200), expected);

  const auto witness = world().create<Witness>();
  voice_start_gm(world(), OpeningLine::wash, any_vehicle(), witness->note("spoken"));
  voice_inspiration(world(), true);
  // Without this wait, an empty list could just mean that the silenced line's callback was still
  // to come.
  game.wait(2);
  EXPECT_THAT(witness->notes, IsEmpty());
}

TEST_F(RailwayVoices, EveryVehicleHasAnEngineOfItsOwnAndSomeAnotherInOneRoom) {
  // A rig may name another engine for one room: the vehicle sounds so when that room's game plays it, and with its
  // own engine in the other games.
  const auto& stock = world().state<RailwayVehicles>();
  // What the game of this room hears from the vehicle that it plays: the record's stage's, or the one before the clip.
  const auto heard = [&] {
    const std::string_view played = railway_vehicle(world());
    if (!follows_station_clip(world().room().id)) {
      EXPECT_EQ(get_snd_engine_car(world()), get_snd_engine_car(world(), played));
    }
    return get_snd_engine_car(world(), played);
  };
  int others = 0;
  for (const VehicleEntry& vehicle : stock.entries()) {
    for (const auto& [fact, sound] : vehicle.facts) {
      if (!fact.starts_with("engine.in.")) continue;
      SCOPED_TRACE(fact);
      ++others;
      const std::string_view own = vehicle.text("engine.sound").value();
      // Were the two sounds equal, the checks below would pass whichever one the room used.
      ASSERT_NE(std::get<std::string>(sound), own);
      // The room's name is the fact's tail from "rm_" on: "engine.in.rm_game_wash" would give
      // "rm_game_wash".
      const RoomId room = world().room_named(std::string_view(fact).substr(fact.find("rm_"))).value();
      game.go_to(room, vehicle.name);
      EXPECT_EQ(heard(), std::get<std::string>(sound));
      for (const RoomId elsewhere : {rm_game_puzzle, rm_game_stock, rm_game_wash}) {
        // The room that has the other engine is left out, as are rooms with no stage for this
        // vehicle to be played in.
        if (elsewhere == room || !find_railway_stage(world(), elsewhere, vehicle.name)) continue;
        game.go_to(elsewhere, vehicle.name);
        EXPECT_EQ(heard(), own) << elsewhere.name;
      }
    }
  }
  // With no such facts the loop above would check nothing and still pass.
  EXPECT_GT(others, 1) << "rigs that name an engine for one room";
  EXPECT_EQ(get_snd_engine_car(world(), "g99_nothing"), "transport/h1_engine_start");
  // Two vehicles may share one engine.
  for (const VehicleEntry& vehicle : stock.entries()) {
    const auto sound = vehicle.text("engine.sound");
    const std::string twin = first_railway_vehicle(world(), [&](const VehicleEntry& other) {
      return other.name != vehicle.name && other.text("engine.sound") == sound;
    });
    // Two missing sounds compare equal, so a vehicle without one is skipped; the first real pair
    // ends the search.
    if (!sound || twin.empty()) continue;
    EXPECT_EQ(get_snd_engine_car(world(), twin), get_snd_engine_car(world(), vehicle.name)) << vehicle.name;
    break;
  }

  // Each sound that any stage asks for in any room has been made.
  std::set<std::string_view> sounds;
  for (const RoomId room : {rm_game_puzzle, rm_game_stock, rm_game_wash}) {
    const auto [first_building, first_stage] = find_railway_stage(world(), room).value();
    // The vehicle is named outright below, but its engine still depends on the current room, so
    // each room has to be entered first.
    game.go_to(room, first_building, first_stage);
    for (const int building : railway_buildings()) {
      for (int stage = 0; stage < stage_count(building); ++stage) {
        sounds.insert(get_snd_engine_car(world(), get_lvl_transp(world(), building, stage)));
      }
    }
  }
  // Counts distinct names over all three rooms, so engines shared between vehicles count once, and
  // a rig that brings a new engine into a stage changes the total.
  EXPECT_EQ(sounds.size(), 44);
  for (const std::string_view sound : sounds) {
    EXPECT_TRUE(game.platform().assets.exists(fmt::format("trains_game/sounds/{}.ogg", sound))) << sound;
  }
}

}  // namespace
}  // namespace wf
