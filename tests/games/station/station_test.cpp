/*
 * Plays the station building's clips through a driven game and checks both what appears on screen
 * and what gets saved. A parameterised suite runs the stages of the railway buildings from start
 * to end on every screen size; later suites look at single clips, then at the lever and piece
 * episodes that interrupt them. Tests come in through enter(), which sets the first-run flag,
 * opens the room and returns the clip's controller, and then tap, drag or let play() run the stage
 * out. Results are read from the live record, the saved JSON files and the recorded sounds, rooms
 * and analytics.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <set>

#include "core/hints/scripted_hand.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/switches.hpp"
#include "core/progress/trains_data.hpp"
#include "core/rooms/room_change.hpp"
#include "games/station/controller.hpp"
#include "games/station/interactive/controller.hpp"
#include "games/station/interactive/lever.hpp"
#include "games/station/interactive/piece.hpp"
#include "games/station/light_tutor.hpp"
#include "support/gameplay.hpp"
#include "support/stage_table.hpp"

namespace wf::station {
namespace {

using testing::ElementsAreArray;

// The station's slot in first_run_tutor, used on the live record and on the saved array alike, so
// both must keep the same order.
constexpr std::size_t station_first_run = static_cast<std::size_t>(RailwayGame::station_building);

// Reads the saved file and not the live record, so a payment shows here only once it has been
// written out.
int coins(Driver& game) { return game.get("user_data.json").at("coin_cnt").get<int>(); }
int saved_progress(Driver& game, int building) {
  return game.get("trains_data.json").at("progress").at(building).get<int>();
}

/// Stands in the station room at a stage, its first run over unless asked.
Ref<ClipController> enter(Driver& game, int building, int stage, bool first_run = false) {
  // Written on every call, so a second entry falls back to false unless it asks for true again. It
  // has to precede go_to, because the room is already running by the time await returns.
  game.world().state<TrainsData>().first_run_tutor.at(station_first_run) = first_run;
  game.go_to(rm_gm_building, building, stage);
  return game.await<ClipController>();
}

// Rests are animations called idle_1, idle_2 and so on, while moves are called action_n, so the
// prefix alone tells them apart.
bool resting(const Ref<ClipController>& controller) {
  return controller->master_entity->figure.animation().starts_with("idle_");
}
// Needed between two taps that should both count, since a tap during an action is dropped.
void await_rest(Driver& game, const Ref<ClipController>& controller) {
  game.wait_until([&] { return resting(controller); }, 900, "the clip to rest");
}

// --- Every stage ---

class EveryStation : public testing::TestWithParam<int> {};

TEST_P(EveryStation, PlaysEachStageToItsEndWhereTheRouterTakesOverOrTheLastStagePaysInTown) {
  const int building = GetParam();
  // Stages count from 0: building 1 has nine of them, so its last is 8.
  const int last = stage_count(building) - 1;
  for (const PixelSize size : screens::all) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    // One game serves all the stages of a size. Coins and progress therefore carry over from stage
    // to stage, and a fault left behind by one stage can show up in a later one.
    Driver game({.size = size});
    for (int stage = 0; stage <= last; ++stage) {
      SCOPED_TRACE(testing::Message() << "stage " << stage);
      auto& record = game.world().state<TrainsData>();
      // The result is dropped on purpose of order: at() on the next line throws for a missing
      // entry instead of adding it, so get_progress comes first.
      record.get_progress(building);
      record.progress.at(building) = stage;
      // Taken before the stage starts, because the balance keeps what earlier rounds of the loop
      // paid.
      const int paid = coins(game);
      enter(game, building, stage);
      game.play();
      // With nine stages, playing stage 7 must save 8 and leave for somewhere other than the main
      // menu, while playing stage 8 must save 8 again, add five coins and end in the main menu.
      EXPECT_EQ(game.in_room(rm_main_menu), stage == last);
      EXPECT_EQ(coins(game), paid + (stage == last ? 5 : 0));
      // The last stage's clip ends the event without counting as played.
      EXPECT_EQ(saved_progress(game, building), stage == last ? stage : stage + 1);
    }
    expect_clean(game);
  }
}

INSTANTIATE_TEST_SUITE_P(Buildings, EveryStation, testing::ValuesIn(railway_buildings()),
                         [](const testing::TestParamInfo<int>& info) {
                           // Gives names such as building_6, so a failing building can be read
                           // from the test's name. The names must be unique and made of letters,
                           // digits and underscores.
                           return fmt::format("building_{}", info.param);
                         });

// --- One clip ---

class StationClip : public testing::Test {
 protected:
  StationClip() { game.until(rm_main_menu); }
  // The destructor's body runs before the members are destroyed, so the game is still alive for
  // this check, which then covers each test built on the fixture.
  ~StationClip() override { expect_clean(game); }

  World& world() { return game.world(); }
  TrainsData& record() { return world().state<TrainsData>(); }
  /// The clips' sounds heard so far, below the railway's sound folder.
  std::vector<std::string> clip_sounds() const {
    std::vector<std::string> heard;
    for (const std::string& name : game.names(Happening::Type::sound)) {
      // Drops everything up to and including the seven characters of "sounds/":
      // trains_game/sounds/h6/snd_building/h13_action_1 becomes h6/snd_building/h13_action_1.
      // Sounds from other folders, such as gc_drag_fail, are left out.
      if (name.find("/snd_building/") != name.npos) heard.push_back(name.substr(name.find("sounds/") + 7));
    }
    return heard;
  }

  Driver game;
};

TEST_F(StationClip, MovesOnOneActionATapWhileItRestsAndIgnoresTapsWhileItActs) {
  const auto controller = enter(game, 6, 12);
  const auto& master = controller->master_entity;
  EXPECT_EQ(master->figure.animation(), "action_1");
  game.tap({300, 300});
  EXPECT_EQ(master->figure.animation(), "action_1");
  await_rest(game, controller);
  EXPECT_EQ(master->figure.animation(), "idle_1");
  // Five fingers in one frame.
  for (int finger = 0; finger < 5; ++finger) game.platform().input.finger_down(finger, {0.1 + 0.2 * finger, 0.5});
  // The five touches lie at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width and all reach the same frame.
  // Were each counted, the clip would jump past action 2.
  game.wait();
  EXPECT_EQ(master->figure.animation(), "action_2");
  EXPECT_EQ(controller->curr_action, 2);
  // The fingers are still down from the loop above, so they are lifted before the next tap is
  // tried.
  game.lift_all();
  game.tap({700, 200});
  EXPECT_EQ(controller->curr_action, 2);
  await_rest(game, controller);
  game.tap({100, 500});
  EXPECT_EQ(master->figure.animation(), "action_3");
  // The third action is this stage's last, so no rest follows it: the room is left and the record
  // moves from stage 12 to 13.
  game.wait_until([&] { return !game.in_room(rm_gm_building); }, 900, "the clip to end");
  EXPECT_EQ(record().curr_stage, 13);
}

TEST_F(StationClip, ActionsAndRestsSoundAsTheStageSays) {
  struct Case {
    int building, stage;
    std::vector<std::string> sounds;
  };
  // Actions and rests alternate, and the list ends on an action because the final one ends the
  // clip. In the last row the stage has sounds for two actions only, so its third plays the
  // default, h1_action_idle.
  const Case cases[] = {
      {6,
       12,
       {"h6/snd_building/h13_action_1", "h6/snd_building/h13_action_idle", "h6/snd_building/h13_action_2",
        "h6/snd_building/h13_action_idle", "h6/snd_building/h13_action_3"}},
      {6,
       14,
       {"h6/snd_building/h15_action_1", "h6/snd_building/h15_action_idle", "h6/snd_building/h15_action_3",
        "h6/snd_building/h15_action_idle", "h6/snd_building/h15_action_2"}},
      // The idle loop changes once the second action has played.
      {6,
       1,
       {"h6/snd_building/h2_action_1", "h6/snd_building/h2_action_idle_1", "h6/snd_building/h2_action_2",
        "h6/snd_building/h2_action_idle_2", "h6/snd_building/h2_action_3"}},
      {0,
       0,
       {"h0/snd_building/h1_action_enter", "h0/snd_building/h1_action_idle", "h0/snd_building/h1_action_1",
        "h0/snd_building/h1_action_idle", "h0/snd_building/h1_action_out"}},
      {0,
       12,
       {"h0/snd_building/h13_action_enter", "h0/snd_building/h13_action_idle", "h0/snd_building/h13_action_out",
        "h0/snd_building/h13_action_idle", "h0/snd_building/h1_action_idle"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << "building " << row.building << " stage " << row.stage);
    // The game's list of sounds keeps growing across rows, so only the names after this count
    // belong to the row being played.
    const std::size_t before = clip_sounds().size();
    enter(game, row.building, row.stage);
    game.play();
    const std::vector<std::string> heard = clip_sounds();
    EXPECT_THAT(std::vector(heard.begin() + static_cast<std::ptrdiff_t>(before), heard.end()),
                ElementsAreArray(row.sounds));
  }
}

TEST_F(StationClip, ShowsAHandEightSecondsIntoARestAndThenEveryThirteen) {
  const auto controller = enter(game, 6, 13);
  await_rest(game, controller);
  std::vector<std::int64_t> hands;
  const std::int64_t rest = game.frame();
  Ref<obj_hand_tr> shown;
  while (hands.size() < 3) {
    // An old hand may still be there on the next round, so the wait asks for a hand other than the
    // last one seen. On the first round shown is empty and any hand will do.
    game.wait_until([&] { return world().find<obj_hand_tr>() && world().find<obj_hand_tr>() != shown; }, 2000,
                    "a hand");
    shown = world().find<obj_hand_tr>();
    hands.push_back(game.frame() - rest);
  }
  // Times are compared in frames, with one frame of leeway. If a second were 60 frames, the hands
  // would be due 480, 1260 and 2040 frames into the rest.
  const int second = world().seconds(1);
  EXPECT_NEAR(hands[0], 8 * second, 1);
  EXPECT_NEAR(hands[1] - hands[0], 13 * second, 1);
  EXPECT_NEAR(hands[2] - hands[1], 13 * second, 1);
  game.tap({512, 288});
  EXPECT_FALSE(world().find<obj_hand_tr>());
}

TEST_F(StationClip, FinishesOnceWhenSeveralLayersEndTogether) {
  // Both of the first station's first stage's clips end on the same frame, and its last stage has its train twice.
  for (const int stage : {0, 14}) {
    SCOPED_TRACE(testing::Message() << "stage " << stage);
    const int paid = coins(game);
    enter(game, 0, stage);
    game.play();
    const std::string after(game.room());
    // Everything is noted right after the stage ends and compared 120 frames later. A second
    // finish by another layer would add a room change, move the stage on twice or pay twice.
    const int rooms = game.count(Happening::Type::room);
    game.wait(120);
    EXPECT_EQ(game.count(Happening::Type::room), rooms);
    EXPECT_EQ(after == "rm_main_menu", stage == 14);
    EXPECT_EQ(record().curr_stage, stage == 14 ? 14 : stage + 1);
    EXPECT_EQ(coins(game), paid + (stage == 14 ? 5 : 0));
  }
}

TEST_F(StationClip, SendsTheChildHomeUnpaidFromAStageThatHasNoClip) {
  // Enters a valid stage first and then overwrites the record, so the second entry meets a
  // building without clips.
  game.go_to(rm_gm_building, 6, 12);
  const int paid = coins(game);
  record().curr_building = 9;
  record().curr_stage = 0;
  room_goto_ext_i(world(), rm_gm_building);
  game.until(rm_main_menu);
  EXPECT_EQ(coins(game), paid);
  // Two entries prove that the room was really opened for the clipless stage and sent the child
  // home from there.
  EXPECT_THAT(game.names(Happening::Type::room), testing::Contains("rm_gm_building").Times(2));
}

TEST_F(StationClip, DemonstratesOnTheFirstRunUntilAClipHasEnded) {
  enter(game, 6, 12, true);
  EXPECT_TRUE(world().find<DemonstratedClip>());
  // Leaving before the clip ends must keep the flag set; only a clip played out clears it.
  game.go_home();
  EXPECT_TRUE(record().first_run(RailwayGame::station_building));
  enter(game, 6, 12, true);
  ASSERT_TRUE(world().find<DemonstratedClip>());
  game.play();
  EXPECT_FALSE(game.get("trains_data.json").at("first_run_tutor").at(station_first_run).get<bool>());
  // Goes there directly, because enter() would write the flag itself and hide what the finished
  // clip left in the record.
  game.go_to(rm_gm_building, 6, 13);
  EXPECT_FALSE(world().find<DemonstratedClip>());
  EXPECT_TRUE(world().find<ClipController>());
}

// --- The episodes ---

class StationEpisodes : public StationClip {
 protected:
  StationEpisodes() {
    // Runs after the base constructor has reached the main menu and before a test enters the room.
    // Both tutor flags are cleared so that levers and pieces come without a tutorial.
    world().state<Switches>().enable_interactive_video = true;
    record().lever_light_tutor_due = record().piece_light_tutor_due = false;
  }

  /// Notes the kinds of the episodes that have been seen.
  void watch() {
    // The runner replaces the game's own step, so it must call run_frame itself or the world would
    // stand still. Looking after each frame catches episodes that are over by the time play()
    // returns.
    game.frame_runner = [this](World& running) {
      running.run_frame();
      if (running.find<Lever>()) seen.insert("lever");
      if (running.find<ScenePiece>()) seen.insert("piece");
    };
  }

  std::set<std::string> seen;
};

TEST(StationEpisodesOnEveryScreen, StopTheWizardsClipsForALeverOrAPieceAndGoOnAfterwards) {
  // The first of each kind shows its tutor's hand.
  const std::set<int> levers{0, 5, 6};
  for (const PixelSize size : screens::all) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    Driver game({.size = size});
    game.until(rm_main_menu);
    game.world().state<Switches>().enable_interactive_video = true;
    std::set<std::string> seen;
    game.frame_runner = [&seen](World& running) {
      running.run_frame();
      if (running.find<Lever>()) seen.insert("lever");
      if (running.find<ScenePiece>()) seen.insert("piece");
    };
    for (int stage = 0; stage < stage_count(1); ++stage) {
      SCOPED_TRACE(testing::Message() << "stage " << stage);
      // Cleared for each stage, or a lever from stage 0 would still count at stage 1.
      seen.clear();
      auto& record = game.world().state<TrainsData>();
      record.get_progress(1);
      record.progress.at(1) = stage;
      const bool last = stage == 8;
      const auto controller = enter(game, 1, stage);
      EXPECT_EQ(bool(controller.as<EpisodeClip>()), !last);
      game.play();
      EXPECT_EQ(saved_progress(game, 1), last ? stage : stage + 1);
      EXPECT_EQ(record.curr_stage, last ? stage : stage + 1);
      const std::set<std::string> kind = last                     ? std::set<std::string>{}
                                         : levers.contains(stage) ? std::set<std::string>{"lever"}
                                                                  : std::set<std::string>{"piece"};
      EXPECT_EQ(seen, kind);
    }
    // This game starts with the tutor flags untouched, so they can only be off here because the
    // stages played above used them up.
    EXPECT_FALSE(game.world().state<TrainsData>().lever_light_tutor_due);
    EXPECT_FALSE(game.world().state<TrainsData>().piece_light_tutor_due);
    expect_clean(game);
  }
}

TEST_F(StationEpisodes, AreNotPlayedWhileSwitchedOff) {
  // Undoes the fixture's setting before the room is entered. The layer then comes from h1/building
  // and not from h1/building_int.
  world().state<Switches>().enable_interactive_video = false;
  watch();
  const auto controller = enter(game, 1, 1);
  EXPECT_FALSE(controller.as<EpisodeClip>());
  EXPECT_EQ(controller->ar_sprites.back(), "h1/building/section_1/stage_1_2.json");
  game.play();
  EXPECT_TRUE(seen.empty());
}

TEST_F(StationEpisodes, APieceLetGoAwayFromItsPlaceGoesBackAndOneBroughtThereStays) {
  enter(game, 1, 1);
  const auto piece = game.await<ScenePiece>(1200);
  game.wait_until([&] { return piece->mt_enable; }, 600, "the piece to be free");
  game.wait(4);
  const Vec2 home = piece->pos;
  // A point 80 units from home, on the side facing away from the goal: with home at (300, 200) and
  // the goal at (300, 500) it is (300, 120). Dropping the piece there cannot pass for a delivery.
  // The division needs home and goal to differ.
  const Vec2 away = home + (home - piece->finish_xy) / length(home - piece->finish_xy) * 80;
  const int fails = game.heard("trains_game/sounds/gc_drag_fail");
  game.drag(home, away, 12);
  game.wait();
  EXPECT_EQ(piece->pos, home);
  EXPECT_EQ(game.heard("trains_game/sounds/gc_drag_fail"), fails + 1);
  game.drag(home, piece->finish_xy, 24);
  // The reference turns empty once the piece is gone, which is how a delivery shows; the fail
  // count below must not move.
  EXPECT_FALSE(piece);
  EXPECT_EQ(game.heard("trains_game/sounds/gc_drag_fail"), fails + 1);
}

TEST_F(StationEpisodes, ALeverHeldTheWrongWayNeverTakesTheSceneBackPastItsStop) {
  enter(game, 1, 0);
  const auto lever = game.await<Lever>(1200);
  game.wait_until([&] { return bool(lever->first_waiting); }, 900, "the scene to wait at the lever");
  const auto scene = lever->first_waiting;
  const int stop = scene->frame();
  // A driving_push of 1 is driven by moving left, so the wrong way is +40 there and -40 otherwise.
  const double wrong = lever->driving_push == 1 ? 40 : -40;
  game.down(lever->pos);
  game.move(lever->pos + Vec2{wrong, 0});
  game.wait(30);
  // Thirty frames of wrong pull must leave the scene exactly on its stop, neither earlier nor
  // later.
  EXPECT_EQ(scene->frame(), stop);
  game.move(lever->pos + Vec2{-wrong, 0});
  game.wait(10);
  EXPECT_GT(scene->frame(), stop);
  game.up();
}

TEST_F(StationEpisodes, StartOnceHoweverManyLayersEndTheActionTheyStopAfter) {
  // The station with its three skeletons.
  const auto controller = enter(game, 1, 5).as<EpisodeClip>();
  ASSERT_EQ(controller->ar_sprites.size(), 4U);
  game.wait_until([&] { return controller->disable; }, 900, "the episode");
  const int levers = world().count<Lever>();
  // Calls the report by hand while the episode is already running, as a slower layer would.
  controller->action_finished();  // a layer's late report
  game.wait();
  EXPECT_TRUE(controller->disable);
  EXPECT_EQ(world().count<Lever>(), levers);
  // Without this the comparison above would also hold with no lever at all.
  EXPECT_EQ(levers, 1);
}

TEST_F(StationEpisodes, APieceThatFailsMovesTheRailwayOnOnceAndIsReported) {
  enter(game, 1, 2);
  const auto piece = game.await<ScenePiece>(1200);
  // It hides a bone of a scene that is not there.
  piece->disable_bone_in_anim_interactive = "stone";
  // With the reference empty, the piece fails when it reaches for the bone.
  piece->disable_bone_in_anim_interactive_ins_id = {};
  game.wait_until([&] { return !game.in_room(rm_gm_building); }, 300, "the railway to move on");
  // Leaves time for a second move, which would take the record beyond stage 3.
  game.wait(30);
  EXPECT_EQ(record().curr_stage, 3);
  EXPECT_EQ(game.count(Happening::Type::analytics, "catch_obj_puzzle_el_gbuild_step_//2"), 1);
}

}  // namespace
}  // namespace wf::station
