/*
 * Drives the island campaign without playing its games: the tests set a place in the chain, call
 * the router, and read the room, the settings and the saved position that result. IslandPosition
 * says which island and stage is current, IslandStages which boat each stage plays, and
 * IslandScenario carries a game's settings into its room. Further tests damage the stage table,
 * save the tutorial marks, and time the dock's and the cabin's hint hands by the frame. The last
 * compares rendered screens to check scenery that changes its pose less often than its animation
 * advances.
 */
#include <nlohmann/json.hpp>

#include "campaigns/island/cabin_hand.hpp"
#include "campaigns/island/hint_hand.hpp"
#include "campaigns/island/neighbours.hpp"
#include "campaigns/island/router.hpp"
#include "campaigns/island/sprites.hpp"
#include "core/progress/island.hpp"
#include "core/touch/touchable.hpp"
#include "core/vehicles/boats.hpp"
#include "support/bare_rooms.hpp"
#include "support/gameplay.hpp"
#include "support/lost_assets.hpp"

namespace wf {
namespace {

using testing::HasSubstr;

constexpr std::array island_rooms{island_rm_gm_puzzle, island_rm_gm_double_puzzle, island_rm_gm_fuel, island_rm_gm_wash,
                                  island_rm_g5_cabine};

/// The real game, in which the island's rooms that it lacks stand empty but for their pause button.
void start_with_island_stand_ins(World& world) {
  start_game(world);
  for (const RoomId room : island_rooms) {
    if (!world.room_named(room.name)) world.add_room({.id = room, .enter = add_pause_button});
  }
}

Driver island_game() { return Driver({}, Rendering::never, start_with_island_stand_ins); }

IslandPosition& position(Driver& game) { return game.world().state<IslandPosition>(); }

// Each scenario is a kind followed by optional arguments, and those left out keep a default: fuel
// with 3 and 0 leaves fuel_tap_cnt at -1, while a third number, 4, sets it. The two cases that
// give the chain up expect default settings as well, so a fuel scenario with too few numbers must
// not leave its 3 behind.
TEST(IslandRouter, EachScenarioEntersItsGameWithItsSettings) {
  const struct Case {
    Scenario scenario;
    RoomId room;
    IslandScenario settings;
  } cases[] = {
      {{"fuel", 3.0, 0.0}, island_rm_gm_fuel, {3, 0, -1, true, ""}},
      {{"fuel", 1.0, 1.0, 4.0}, island_rm_gm_fuel, {1, 1, 4, true, ""}},
      {{"wash"}, island_rm_gm_wash, {}},
      {{"wash", 0.0}, island_rm_gm_wash, {.short_wash = false}},
      {{"navigation"}, island_rm_g5_cabine, {}},
      {{"navigation", "pkp"}, island_rm_g5_cabine, {.navigation_ppk_info = "pkp"}},
      {{"double_puzzle"}, island_rm_gm_double_puzzle, {}},
      // A scenario that lacks what its kind needs gives the chain up, and the child is back in town.
      {{"fuel", 3.0}, rm_main_menu, {}},
      {{}, rm_main_menu, {}},
      {{"wash", "x", 2.0}, island_rm_gm_wash, {.short_wash = false}},
  };
  for (const Case& entered : cases) {
    SCOPED_TRACE(entered.room.name);
    Driver game = island_game();
    game.until(rm_main_menu);
    // Starting from a room of the island makes the return to town in the failing cases a real
    // move.
    game.go_to(island_rm_gm_wash, 0, 1);
    // Cleared after the room is entered, so that whatever differs from the defaults below comes
    // from the scenario alone.
    game.world().state<IslandScenario>() = {};
    island_play_scenario(game.world(), entered.scenario);
    game.until(entered.room);
    const IslandScenario& now = game.world().state<IslandScenario>();
    EXPECT_EQ(now.fuel_pistol_cnt, entered.settings.fuel_pistol_cnt);
    EXPECT_EQ(now.colour_set, entered.settings.colour_set);
    EXPECT_EQ(now.fuel_tap_cnt, entered.settings.fuel_tap_cnt);
    EXPECT_EQ(now.short_wash, entered.settings.short_wash);
    EXPECT_EQ(now.navigation_ppk_info, entered.settings.navigation_ppk_info);
  }
}

// Staying put is shown by the count of room entries, which would also rise if the same room were
// entered again.
TEST(IslandRouter, AKindThatNamesNoGameStaysWhereItIs) {
  Driver game = island_game();
  game.go_to(island_rm_gm_fuel, 0, 0);
  const int entries = game.count(Happening::Type::room);
  island_play_scenario(game.world(), {"ship"});
  game.wait(30);
  EXPECT_EQ(game.count(Happening::Type::room), entries);
}

// One stage is played from puzzle to town. The router is first asked where it would go and then
// told to go there, so its answer and its move are checked against each other at each step.
TEST(IslandRouter, TheChainRunsPuzzleFuelWashVoyageAndThenTownOneStageOn) {
  Driver game = island_game();
  // Stages count from 0. This is the last but one of island 0, so finishing it moves on to stage 9
  // without leaving the island.
  game.go_to(island_rm_gm_puzzle, 0, 9 - 1);
  const struct Step {
    RoomId from, to;
  } chain[] = {{island_rm_gm_puzzle, island_rm_gm_fuel},
               {island_rm_gm_fuel, island_rm_gm_wash},
               {island_rm_gm_wash, island_rm_g5_cabine},
               {island_rm_g5_cabine, rm_main_menu}};
  for (const Step& step : chain) {
    ASSERT_TRUE(game.in_room(step.from));
    EXPECT_EQ(next_room_island(game.world()), step.to);
    island_next_game(game.world());
    game.until(step.to);
  }
  EXPECT_EQ(game.world().state<IslandScenario>().fuel_pistol_cnt, 3);
  EXPECT_EQ(game.world().state<IslandScenario>().fuel_tap_cnt, -1);
  // The voyage's level is checked by its form, three letters that are each p or k, and not against
  // one fixed text.
  const std::string& level = game.world().state<IslandScenario>().navigation_ppk_info;
  EXPECT_EQ(level.size(), 3U);
  EXPECT_EQ(level.find_first_not_of("pk"), std::string::npos) << level;
  EXPECT_EQ(position(game).island_cur_island, 0);
  EXPECT_EQ(position(game).island_cur_stage, 9);
  // Called without a stage, the name follows the saved position, which has already moved on to
  // stage 9.
  EXPECT_EQ(island_get_trans_name(game.world()), game.world().state<IslandStages>().at(0, 9)->boat);
}

// The voyage is the last game of a stage, so leaving it moves the position. Stage 9 ends island 0
// and leads to island 1, stage 0; stage 7 ends island 5, the last one, and leads back to island 0;
// stage 3 of island 2 just becomes stage 4.
TEST(IslandRouter, TheLastStageOfAnIslandLeadsToTheNextAndTheLastIslandRoundToTheFirst) {
  const struct { int island, stage, next_island, next_stage; } cases[] = {{0, 9, 1, 0}, {5, 7, 0, 0}, {2, 3, 2, 4}};
  for (const auto& at : cases) {
    Driver game = island_game();
    game.go_to(island_rm_g5_cabine, at.island, at.stage);
    island_next_game(game.world());
    game.until(rm_main_menu);
    EXPECT_EQ(position(game).island_cur_island, at.next_island);
    EXPECT_EQ(position(game).island_cur_stage, at.next_stage);
  }
}

// The position must stay at island 1, stage 3: a stage whose voyage could not be entered does not
// count as finished.
TEST(IslandRouter, AGameThatTheBuildLacksSendsTheChildHomeOnTheSameStage) {
  Driver game;
  game.world().remove_room(island_rm_g5_cabine);  // a build that has not got the voyage
  game.go_to(island_rm_gm_wash, 1, 3);
  island_next_game(game.world());
  game.until(rm_main_menu);
  EXPECT_EQ(position(game).island_cur_island, 1);
  EXPECT_EQ(position(game).island_cur_stage, 3);
  EXPECT_THAT(game.names(Happening::Type::log), testing::Contains(HasSubstr("has no room island_rm_g5_cabine")));
}

// A stage named outright is looked up as it is, so island 6 or an eleventh stage of island 0 gives
// an empty name. The saved position is clamped first, so island 9, stage 40 becomes island 5,
// stage 7 and still has a boat.
TEST(IslandRouter, BoatsByStageInTheirFourForms) {
  Driver game = island_game();
  World& world = game.world();
  const IslandStages& stages = world.state<IslandStages>();
  EXPECT_EQ(island_get_trans_name(world, 2, 9), stages.at(2, 9)->boat);
  EXPECT_EQ(boat_key("g29_tug"), "g29");
  EXPECT_EQ(island_get_trans_name(world, 14, 0), stages.at(14, 0)->boat) << "the winter island has a row too";
  EXPECT_EQ(island_get_trans_name(world, 6, 0), "");
  EXPECT_EQ(island_get_trans_name(world, 0, 10), "");
  position(game) = {5, 1};
  EXPECT_EQ(island_get_trans_name(world), stages.at(5, 1)->boat);
  position(game) = {9, 40};  // clamped into the table
  EXPECT_EQ(island_get_trans_name(world), stages.at(5, 7)->boat);
}

TEST(IslandStages, EveryStagePlaysABoatOfTheListAndEveryIslandIsAsLongAsTheCampaignCountsIt) {
  Driver game = island_game();
  World& world = game.world();
  const IslandStages& stages = world.state<IslandStages>();
  const IslandBoats& boats = world.state<IslandBoats>();
  for (const auto& [island, played] : stages.islands) {
    // The table may hold islands beyond the campaign's own, such as number 14. These have no entry
    // in island_size, and reading one there would be out of range.
    if (island < std::ssize(island_size)) {
      EXPECT_EQ(std::ssize(played), island_size.at(island)) << island;
    }
    for (const IslandStage& stage : played) {
      EXPECT_TRUE(boats.find(stage.boat)) << island << ": " << stage.boat;
      // A stage may leave its back boat empty, and only a name that is given has to be in the
      // list.
      if (!stage.back.empty()) {
        EXPECT_TRUE(boats.find(stage.back)) << island << ": " << stage.back;
      }
    }
  }
  EXPECT_TRUE(boats.find(stages.back_boat));
  expect_clean(game);
}

// The table is taken whole or not at all. The third text is sound JSON with a boat in its only
// stage, yet it is refused because island 0 is too short. Lookups must then answer with an empty
// name or false, and the file is reported among the missing assets.
TEST(IslandStages, AFileThatCannotBeTrustedIsReportedAndLeavesNoStage) {
  const struct {
    const char* why;
    std::string text;
  } cases[] = {
      {"not JSON", "{"},
      {"a stage without a boat", R"({"back_boat": "b", "islands": [{"number": 0, "stages": [{"double": true}]}]})"},
      {"an island short of stages", R"({"back_boat": "b", "islands": [{"number": 0, "stages": [{"boat": "a"}]}]})"},
  };
  for (const auto& [why, text] : cases) {
    SCOPED_TRACE(why);
    const AssetsWithout assets("island_game/stages.json");
    // The file is damaged before the game is made, since the table is already expected to be
    // loaded, or refused, once the driver stands.
    assets.damage("island_game/stages.json", text);
    Driver game({.assets = assets.path()});
    EXPECT_TRUE(game.world().state<IslandStages>().islands.empty());
    EXPECT_EQ(island_get_trans_name(game.world(), 0, 0), "");
    EXPECT_FALSE(island_has_double_puzzle(game.world(), 0, 2));
    EXPECT_THAT(game.missing(), testing::Contains(testing::StartsWith("island_game/stages.json: ")));
  }
}

TEST(IslandRecord, TutorialsAreDueUntilMarkedAndTheMarkIsSaved) {
  Driver game = island_game();
  game.world();
  for (int tutorial = 0; tutorial <= 6; ++tutorial) {
    EXPECT_TRUE(island_get_tutor(game.world(), static_cast<IslandTutorial>(tutorial)));
  }
  island_complate_tutor(game.world(), IslandTutorial::wash);
  EXPECT_FALSE(island_get_tutor(game.world(), IslandTutorial::wash));
  EXPECT_EQ(game.get("island_data.json").at("complete_tutorial_2"), 1);
  // The restart shows that the mark comes back from the saved record and not from memory. The
  // stage is still 0, so marking a tutorial has not moved the position.
  game.restart();
  EXPECT_FALSE(island_get_tutor(game.world(), IslandTutorial::wash));
  EXPECT_EQ(position(game).island_cur_stage, 0);
}

// The dock games' hand.

/// Something a hand can carry, which notes what it is told.
class Carried final : public mtObj {
 public:
  std::vector<std::string> heard;
};

// No type is set, so this also pins down that a new hand taps by default.
TEST(IslandHintHand, ATapPressesCallsOnThePressAndAgainAfterItsLift) {
  BareGame game;
  World& world = game.world();
  const auto witness = world.create<Witness>();
  const auto hand = world.create<island_obj_hnd>({300, 300});
  hand->click_ev = witness->note("click");
  hand->callback_ev = witness->note("lifted");
  game.wait(60);
  ASSERT_EQ(witness->notes.size(), 2U);
  // Ten frames pressed, and the callback on the second frame of growing back.
  EXPECT_EQ(witness->notes[0].first, "click");
  EXPECT_EQ(witness->notes[1].first, "lifted");
  EXPECT_EQ(witness->notes[1].second - witness->notes[0].second, 11);
  EXPECT_FALSE(hand);
}

TEST(IslandHintHand, ADragCarriesItsThingAlongFromWhereItStandsAndDropsItThere) {
  BareGame game;
  World& world = game.world();
  const auto witness = world.create<Witness>();
  const auto carried = world.create<Carried>({100, 100});
  const auto hand = world.create<island_obj_hnd>({200, 300});
  hand->type = island_obj_hnd::Type::drug;
  hand->end_point = Vec2{600, 300};
  hand->drug_obj = carried;
  hand->start_path_ev = witness->note("set off");
  hand->drop_ev = witness->note("dropped");
  hand->callback_ev = witness->note("lifted");
  // Stopping at the second note catches the moment of the drop, while the hand still exists and
  // its position can be read.
  game.wait_until([&] { return witness->notes.size() == 2; }, 200, "the drop");
  EXPECT_EQ(hand->pos, (Vec2{600, 300}));
  // The thing keeps its distance from the hand instead of jumping to it: the hand moves 400 to the
  // right, from 200 to 600, and so does the thing, from 100 to 500, with its y unchanged.
  EXPECT_EQ(carried->pos, (Vec2{500, 100}));
  EXPECT_LT(carried->depth, 0);
  game.wait_until([&] { return !hand; }, 100, "the hand to go");
  ASSERT_EQ(witness->notes.size(), 3U);
  EXPECT_EQ(witness->notes[2].first, "lifted");
}

TEST(IslandHintHand, AChildThatTakesOverSendsItAwayAndTheCarriedThingStops) {
  BareGame game;
  World& world = game.world();
  const auto carried = world.create<Carried>({100, 100});
  const auto hand = world.create<island_obj_hnd>({200, 300});
  hand->type = island_obj_hnd::Type::drug;
  hand->end_point = Vec2{600, 400};
  hand->drug_obj = carried;
  // The dismissal has to fall in the middle of the drag, so the test waits until the thing is
  // being carried and then 5 frames more. No frame passes between the dismissal and the checks:
  // both effects are immediate.
  game.wait_until([&] { return carried->following(); }, 60, "the drag");
  game.wait(5);
  hand->dismiss();
  EXPECT_FALSE(hand);
  EXPECT_FALSE(carried->following());
}

// Neither an end point nor a thing to carry is set. The callback must come all the same, and once
// only, so that whoever waits for it is not left waiting.
TEST(IslandHintHand, ADragWithoutAnEndPressesWaitsAndStillCallsBack) {
  BareGame game;
  World& world = game.world();
  const auto witness = world.create<Witness>();
  const auto hand = world.create<island_obj_hnd>({200, 300});
  hand->type = island_obj_hnd::Type::drug;
  hand->callback_ev = witness->note("lifted");
  game.wait(60);
  ASSERT_EQ(witness->notes.size(), 1U);
  // It presses from the frame after it is made, squeezes for two, acts one later, waits 15 and grows for two.
  EXPECT_EQ(witness->notes[0].second, 1 + 2 + 1 + 15 + 1);
}

// The cabin's hand, whose pictures the ship's cabin brings.

/// A game standing in a bare room, where what the cabin's hand looks like is not looked at.
class CabinlessGame : public Driver {
 public:
  // The game is let into town first, and only then sent to the bare room.
  CabinlessGame() : Driver({}, Rendering::never, start_with_bare_rooms) {
    until(rm_main_menu);
    go_to(bare_room);
  }
};

TEST(IslandCabinHand, ATapWaitsATenthOfItsSpeedBeforeItPresses) {
  CabinlessGame game;
  World& world = game.world();
  const auto target = world.create<CabinMarker>({400, 300});
  island_scr_show_help_self(world, target);
  // The help call returns nothing, so the hand has to be looked up in the world. Its speed is then
  // replaced by a round number that makes the expected timing easy to read.
  const Ref<CabinHand> hand = world.find<CabinHand>();
  hand->hand_speed = 600;
  game.wait_until([&] { return hand->state == 1; }, 30, "the tap");
  const std::int64_t started = world.frame();
  game.wait_until([&] { return hand->pressing; }, 100, "the press");
  // A speed of 600 gives a wait of 600 / 10 = 60 frames, counted from the frame in which state 1
  // is first seen.
  EXPECT_EQ(world.frame() - started, 60);
  EXPECT_EQ(hand->pos, target->pos);
}

TEST(IslandCabinHand, ADragCarriesTheMarkersPictureAtATenthOfItsSpeedAndShowsTheMarkerAgain) {
  CabinlessGame game;
  World& world = game.world();
  const auto from = world.create<CabinMarker>({100, 300});
  const auto to = world.create<CabinMarker>({400, 300});
  // The marker to reach comes before the one to start from.
  island_scr_show_help_from(world, to, from);
  const Ref<CabinHand> hand = world.find<CabinHand>();
  hand->hand_speed = 50;
  game.wait_until([&] { return hand->following(); }, 100, "the carry");
  // The hand carries the marker's picture, so the marker itself is hidden or it would be seen
  // twice.
  EXPECT_FALSE(from->visible);
  const double x = hand->pos.x;
  game.wait();
  // A speed of 50 moves the hand 50 / 10 = 5 pixels in a frame.
  EXPECT_DOUBLE_EQ(hand->pos.x - x, 5);
  // Destroyed in mid-carry, far from its goal, the hand must still give the marker back its
  // visibility.
  hand.destroy();
  EXPECT_TRUE(from->visible);
}

// A hand is put up first, so that its absence at the end means something. The counter stands in
// for the cabin's own hint and must stay at 0, as neither call may arm it from another room.
TEST(IslandCabinHand, OutsideTheCabinTheHelpCallsOnlyLogAndTheHandsGo) {
  CabinlessGame game;
  World& world = game.world();
  int armed = 0;
  world.state<IslandNeighbours>().arm_cabin_hint = [&](World&) { ++armed; };
  island_scr_show_help_self(world, world.create<CabinMarker>({400, 300}));
  island_scr_set_help(world);
  island_scr_reset_help(world);
  EXPECT_EQ(armed, 0);
  EXPECT_FALSE(world.exists<CabinHand>());
  EXPECT_THAT(game.names(Happening::Type::log), testing::Contains("ERROR! Dont set help! Undefined ROOM!!!"));
  EXPECT_THAT(game.names(Happening::Type::log), testing::Contains("ERROR! Dont reset help! Undefined ROOM!!!"));
}

TEST(IslandScenery, ShowsANewPoseEveryOtherFrameWhileItsAnimationRunsOn) {
  // The test compares pixels, so unlike the others here it needs a game that can render.
  BareGame game(bare_room, {}, Rendering::on_demand);
  World& world = game.world();
  constexpr std::string_view back = "island_game/dock/bg_tech_back.json";
  const auto scenery = island_create_scenery(world, "spr_dock_back", back, {512, 288}, 21, 2);
  std::vector<Image> screens;
  std::vector<double> frames;
  for (int frame = 0; frame < 5; ++frame) {
    game.wait(1);
    screens.push_back(game.screen());
    frames.push_back(scenery->figure.frame);
  }
  // The animation itself runs on in every frame, as anything's does.
  for (std::size_t at = 1; at < frames.size(); ++at) EXPECT_NEAR(frames[at] - frames[at - 1], 1, 1e-9);
  // The picture stays for two frames, then moves on.
  const auto same = [&](std::size_t at) { return screens[at].pixels == screens[at - 1].pixels; };
  // The first screen may fall on either half of a held pair. If screens 0 and 1 match, the pairs
  // are 0-1 and 2-3; if not, they are 1-2 and 3-4. Five screens are just enough for both, since
  // the last comparison below then reaches index 4.
  const std::size_t first_held = same(1) ? 1 : 2;
  EXPECT_TRUE(same(first_held));
  EXPECT_FALSE(same(first_held + 1));
  EXPECT_TRUE(same(first_held + 2));

  // Where it moves on, it shows the pose of that very frame, as the plain picture would.
  const Image moved_on = screens[first_held + 1];
  const double shown_frame = frames[first_held + 1];
  // The scenery is hidden so that the plain picture alone is drawn in its place. With its speed at
  // 0 the plain one stays on the recorded frame through the wait that redraws the screen.
  scenery->visible = false;
  const auto plain = island_create_obj_sprite(world, "spr_dock_back", back, {512, 288}, 21);
  plain->figure.speed = 0;
  plain->figure.frame = shown_frame;
  game.wait(1);
  EXPECT_EQ(game.screen().pixels, moved_on.pixels);
}

}  // namespace
}  // namespace wf
