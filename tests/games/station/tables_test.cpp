/*
 * Checks the lookup tables behind the station room against hand-written rows: sounds, start
 * voices, layers and decor, then the older tables for vehicles, voices, challenges, animations and
 * activity names. No clip is played. Lookups that depend on state take a World, whose TrainsData,
 * OlderBuildingState or DevChoice a test fills in before the call. Some lookups answer a miss with
 * an ordinary-looking default, so the fixture counts log lines to tell a default from a real
 * entry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <string>

#include "core/progress/dev_choice.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"
#include "core/rooms/room_ids.hpp"
#include "engine/world/world.hpp"
#include "games/station/older_tables.hpp"
#include "games/station/sound_table.hpp"
#include "games/station/stage_table.hpp"
#include "platform/headless/headless_platform.hpp"
#include "support/stage_table.hpp"

namespace wf::station {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The default is also the real rest sound of building 0's first stage, so the path alone does not
// show whether a lookup missed.
constexpr std::string_view fallback = "h0/snd_building/h1_action_idle";
// Compared letter for letter with what the lookup logs, so the spelling has to stay as it is in
// both places.
constexpr std::string_view fallback_line = "Error get_snd_building: return deafult";

class StationTables : public testing::Test {
 protected:
  // Counts whole-line matches since the fixture was built. The count never goes back, so a test
  // must allow for lines logged by its earlier calls.
  int logged(std::string_view line) const { return static_cast<int>(std::ranges::count(host.names(log), line)); }

  static constexpr auto log = Happening::Type::log;
  HeadlessPlatform host{{.build = Build::desktop}};  // which writes the debug lines
  // Must stay below host: members are initialised in the order they are declared, and the world
  // takes its platform from host.
  World world{host.platform(), Rendering::never};
};

TEST_F(StationTables, GiveEachPhaseOfAStageItsSoundAndTheDefaultOnlyWhenSafe) {
  struct Case {
    // Phase 0 is the rest, 1 and up are the actions, and -1 and -2 ask for a change of the rest
    // sound.
    int building, stage, phase;
    bool safe;
    // Holds nothing, a path, or an IdleChange made of a path and the action after which it
    // applies.
    StationSound sound;
  };
  // These two helpers name the wanted alternative outright, so a row cannot end up holding the
  // wrong kind.
  const auto path = [](std::string_view text) { return StationSound{std::string(text)}; };
  const auto change = [](std::string_view text, int action) {
    return StationSound{IdleChange{std::string(text), action}};
  };
  // Building 0's stage 0 shows the pattern outside the metro: action 1 enters and action 3 goes
  // out. Stage 12 has a shorter row, so action 2 already goes out and action 3 finds nothing. A
  // safe lookup then gives the default, or for a change of rest the default wrapped as a change at
  // action 2. Safe is no promise of a sound, though: stage 10 at phase 5 still yields nothing.
  const Case cases[] = {
      // The metro: action n plays sound n, and its last stage swaps the last two.
      {6, 12, 0, true, path("h6/snd_building/h13_action_idle")},
      {6, 12, 1, true, path("h6/snd_building/h13_action_1")},
      {6, 12, 3, true, path("h6/snd_building/h13_action_3")},
      {6, 14, 2, true, path("h6/snd_building/h15_action_3")},
      {6, 14, 3, true, path("h6/snd_building/h15_action_2")},
      {6, 1, 0, true, path("h6/snd_building/h2_action_idle_1")},
      {6, 1, -1, false, change("h6/snd_building/h2_action_idle_2", 2)},
      {6, 12, -1, false, {}},
      // Elsewhere the first action enters and the row's last goes out.
      {0, 0, 1, true, path("h0/snd_building/h1_action_enter")},
      {0, 0, 3, true, path("h0/snd_building/h1_action_out")},
      {0, 10, 4, true, path("h0/snd_building/h11_action_out")},
      {0, 12, 2, true, path("h0/snd_building/h13_action_out")},
      {1, 5, -1, false, change("h1/snd_building/h6_action_idle_2", 3)},
      {4, 5, -2, false, change("h4/snd_building/h6_action_idle_3", 3)},
      {4, 13, 0, true, path("h4/snd_building/h14_action_idle_1")},
      {16, 1, -1, false, change("h16/snd_building/h2_action_idle_2", 2)},
      // What the rows lack.
      {0, 12, 3, true, path(fallback)},
      {6, 12, 4, true, path(fallback)},
      {6, 12, 4, false, {}},
      {0, 10, 5, true, {}},
      {6, 12, -1, true, change(fallback, 2)},
      {9, 0, 0, true, path(fallback)},
      {6, 15, 1, false, {}},
  };
  int defaults = 0;
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << "building " << row.building << " stage " << row.stage << " phase " << row.phase
                                    << (row.safe ? " safe" : ""));
    EXPECT_EQ(get_snd_building_ext(world, row.safe, row.phase, row.building, row.stage), row.sound);
    // Asks again without the safety net, which shows whether the row itself has an entry.
    const bool in_row =
        !std::holds_alternative<std::monostate>(get_snd_building_ext(world, false, row.phase, row.building, row.stage));
    // Adds 1 for a safe row without an entry. Stage 12 of building 6 at phase 4 counts when safe
    // and not when unsafe.
    defaults += row.safe && !in_row;
  }
  // An exact match also proves that the unsafe lookups logged no default, since they ran against
  // the same log.
  EXPECT_EQ(logged(fallback_line), defaults);
}

TEST_F(StationTables, GiveEveryActionOfAClipASoundAndTheRecordsStageItsIdleChange) {
  struct Case {
    int building, stage, phase;
    std::optional<std::string> path;
  };
  // Unlike the lookup above, this one gives building 0's stage 10 a sound at phase 5, one past the
  // row's last action. A phase that asks for a change of rest has no path and gives nullopt.
  const Case cases[] = {
      {6, 12, 2, "h6/snd_building/h13_action_2"},
      {0, 10, 5, "h0/snd_building/h11_action_1"},  // beyond the row: the
                                                   // work in the middle
      {6, 12, 7, "h6/snd_building/h13_action_2"},
      {6, 12, 4, std::string(fallback)},
      {0, 0, -2, std::nullopt},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << "building " << row.building << " stage " << row.stage << " phase " << row.phase);
    EXPECT_EQ(station_sound_path(world, row.phase, row.building, row.stage), row.path);
  }
  auto& record = world.state<TrainsData>();
  // The calls below get only the world, so building and stage come from this record.
  record.curr_building = 6;
  record.curr_stage = 1;
  EXPECT_EQ(station_idle_change(world), (IdleChange{"h6/snd_building/h2_action_idle_2", 2}));
  record.curr_stage = 12;
  // Stage 12 keeps one rest sound throughout, so there is no change to report.
  EXPECT_EQ(station_idle_change(world), std::nullopt);
  // Must agree with the overload that takes building 6 and stage 12 directly, tested further down.
  EXPECT_EQ(get_name_voice_buildstart(world), "hmet13_things");
}

TEST(StationStartVoices, NameEveryStageOfEveryStationAndNothingElse) {
  struct Case {
    int building, stage;
    std::optional<std::string> voice;
  };
  // The number in a voice's name is usually the stage plus one: stage 14 of building 0 is hv15.
  // Building 3 swaps two of them, stage 4 taking number 6 and stage 5 number 5, so the name cannot
  // be computed from the stage.
  const Case cases[] = {
      {0, 0, "hv1_grader"},     {0, 14, "hv15_passengers"}, {1, 8, "hmg9_journey"},  {2, 13, "hwst14_clock"},
      {3, 4, "hchr6_platform"}, {3, 5, "hchr5_piles"},      {4, 0, "hore1_tunnel"},  {5, 8, "hrwc9_movement"},
      {6, 12, "hmet13_things"}, {6, 14, "hmet15_station"},  {7, 0, "heven1_london"}, {16, 4, "heven5_orient"},
      {0, 15, std::nullopt},    {1, 9, std::nullopt},       {6, -1, std::nullopt},   {8, 0, std::nullopt},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << "building " << row.building << " stage " << row.stage);
    EXPECT_EQ(get_name_voice_buildstart(row.building, row.stage), row.voice);
  }
  for (const int building : railway_buildings()) {
    // Ties the voices to the stage counts. Building 1 has nine stages, so 8 must have a voice and
    // 9 must not; a table that is too short or too long fails here.
    EXPECT_TRUE(get_name_voice_buildstart(building, stage_count(building) - 1)) << building;
    EXPECT_FALSE(get_name_voice_buildstart(building, stage_count(building))) << building;
  }
}

TEST(StationStages, LayAPictureBehindTheClipsOfEveryStageOfEveryStation) {
  int stages = 0;
  for (const int building : railway_buildings()) {
    for (int stage = 0; stage < stage_count(building); ++stage, ++stages) {
      SCOPED_TRACE(testing::Message() << "building " << building << " stage " << stage);
      const auto row = station_stage_row(building, stage);
      ASSERT_TRUE(row);
      // Layers ending in .json are clips and the others are pictures, so this finds where the
      // clips begin.
      const auto first_clip =
          std::ranges::find_if(row->layers, [](const std::string& path) { return path.ends_with(".json"); });
      // Stops the test when a stage has no clip, as the checks below start from this position.
      ASSERT_NE(first_clip, row->layers.end());
      // Only the first layer may be a picture. The orient express's first stage has its picture in its clip, and the
      // first station's last stands before the pictures of its decor.
      EXPECT_LE(first_clip - row->layers.begin(), 1);
      // No picture may follow the first clip, or it would be listed among the clips.
      EXPECT_TRUE(
          std::all_of(first_clip, row->layers.end(), [](const std::string& path) { return path.ends_with(".json"); }));
      // Checked in both directions: these two stages must start with a clip, and no other stage
      // may.
      EXPECT_EQ(first_clip == row->layers.begin(), (building == 4 && stage == 0) || (building == 0 && stage == 14));
    }
  }
  // Guards the loop itself, which would pass without checking anything if the list of buildings
  // were empty.
  EXPECT_EQ(stages, 97);
  EXPECT_FALSE(station_stage_row(6, 15));
  EXPECT_FALSE(station_stage_row(8, 0));
  EXPECT_FALSE(station_stage_row(0, -1));
}

TEST(StationStages, TakeTheWizardsClipsFromTheEpisodesFolderWhileEpisodesAreOn) {
  for (int stage = 0; stage < stage_count(1); ++stage) {
    SCOPED_TRACE(stage);
    // The third argument says whether episodes are on. The two rows must match in length and first
    // layer and differ in the folder of the last.
    const auto plain = station_stage_row(1, stage, false);
    const auto stopping = station_stage_row(1, stage, true);
    // Both rows are optional and are dereferenced below, so the test stops here if either is
    // missing.
    ASSERT_TRUE(plain && stopping);
    ASSERT_EQ(plain->layers.size(), stopping->layers.size());
    EXPECT_EQ(plain->layers.front(), stopping->layers.front());
    EXPECT_EQ(plain->layers.back().starts_with("h1/building_int/"), false);
    EXPECT_EQ(stopping->layers.back().starts_with("h1/building_int/"), true);
  }
  // Building 6 has no episode clips, so the switch leaves its layers alone.
  EXPECT_EQ(station_stage_row(6, 12, true)->layers, station_stage_row(6, 12, false)->layers);
}

TEST(StationStages, StandTheFirstStationsHeldFoundationAtTheFrameItFinishesOn) {
  const auto row = station_stage_row(0, 6);
  ASSERT_TRUE(row);
  // Decor comes in several kinds, and get_if gives null for those that are not pictures, so that
  // is tested before the animation is read. A picture with an animation name is one held on a
  // frame.
  const auto held = std::ranges::find_if(row->decor, [](const Decor& decor) {
    const auto* picture = std::get_if<PictureDecor>(&decor);
    return picture && !picture->animation.empty();
  });
  // Stops the test before the iterator is dereferenced.
  ASSERT_NE(held, row->decor.end());
  const auto& picture = std::get<PictureDecor>(*held);
  EXPECT_EQ(picture.path, "trains_game/h0/building/section_2/stage_2.json");
  EXPECT_EQ(picture.animation, "action_3");
  EXPECT_EQ(picture.frame, 228);
}

// --- The older tables ---

TEST_F(StationTables, OlderVehiclesAndVoicesNameEachListedStage) {
  struct Case {
    building house;
    int stage;
    std::optional<std::string> vehicle, voice;
  };
  // Vehicle and voice are looked up separately and can miss separately: tutorial stage 40 has no
  // vehicle but still gets the voice of stage 2. Vehicles also repeat, g18_yellow_truck serving
  // three of these buildings.
  const Case cases[] = {
      {building::red_house, 0, "g1_logger", "h1_logger"},
      {building::red_house, 17, "g18_yellow_truck", "h18_yellow_truck"},
      {building::pool_arbor, 13, "g18_yellow_truck", "hb14_funiture"},
      {building::new_year, 4, "g82_minivan", "hny5_santa"},
      {building::tutorial, 2, "g18_yellow_truck", "htt1_sign"},
      {building::tutorial, 40, std::nullopt, "htt1_sign"},
      {building::easter, 0, "g140_animal_car", "hest1_rabbits_1"},
      {building::well, 7, std::nullopt, std::nullopt},
      {building::forge, -1, std::nullopt, std::nullopt},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(row.house) << " stage " << row.stage);
    EXPECT_EQ(get_stage_tran_name(row.house, row.stage), row.vehicle);
    EXPECT_EQ(get_build_voice(row.house, row.stage), row.voice);
  }
  // The event lookup answers a miss with the string "0" and not with nullopt, so a caller has to
  // compare against that text.
  EXPECT_EQ(get_stage_tran_name_event(building::earth_day, 0), "g139_separate_garbage");
  EXPECT_EQ(get_stage_tran_name_event(building::new_year, 0), "g137_snowblower");
  EXPECT_EQ(get_stage_tran_name_event(building::new_year, 1), "0");
  EXPECT_EQ(get_stage_tran_name_event(building::red_house, 0), "0");
}

TEST_F(StationTables, OlderIndexFindsEachBuildingsStageOfAVehicle) {
  using Map = std::map<std::string, std::string>;
  const auto at = [](building house) { return std::to_string(static_cast<int>(house)); };
  // The result maps a building's number to the stage where it has the vehicle, both written as
  // text. Buildings without the vehicle have no key.
  EXPECT_EQ(get_stage_from_tran_name(world, "g5_dumper"), (Map{{at(building::red_house), "4"},
                                                               {at(building::pool_arbor), "3"},
                                                               {at(building::green_house), "3"},
                                                               {at(building::hospital), "2"}}));
  const Map flatbed = get_stage_from_tran_name(world, "g9_flatbed_truck");
  EXPECT_FALSE(flatbed.contains(at(building::well)));
  EXPECT_EQ(flatbed.at(at(building::fountain)), "5");
  EXPECT_EQ(get_stage_from_tran_name(world, "g1_logger"), (Map{{at(building::red_house), "0"}}));
  // Has to come before the strangers below, which add to the same count. The logger is a real
  // entry and logs nothing.
  EXPECT_EQ(logged("get_stage_from_tran_name: wrong machine name return logger"), 0);
  // An unknown name gets the logger's own answer, and only the log line tells the two apart. The
  // animal car is unknown to this index although the vehicle table above lists it for easter.
  for (const std::string_view stranger : {"g140_animal_car", "g999_balloon"}) {
    EXPECT_EQ(get_stage_from_tran_name(world, stranger), (Map{{at(building::red_house), "0"}})) << stranger;
  }
  EXPECT_EQ(logged("get_stage_from_tran_name: wrong machine name return logger"), 2);
}

TEST_F(StationTables, OlderChallengesRefillTheListOrLeaveItEmpty) {
  auto& state = world.state<OlderBuildingState>();
  auto& choice = world.state<DevChoice>();
  // A leftover entry, which shows that the call replaces the list and does not append to it.
  state.racing_challenges = {"stale"};
  // The house comes from the older state and the stage from DevChoice, so both must be set before
  // the call.
  state.cur_house = building::red_house;
  choice.cur_stage = 17;
  get_stage_racing_challenges(world, 3, 4);
  EXPECT_THAT(state.racing_challenges, ElementsAre("choose_branch", "lever_logs"));
  state.cur_house = building::well;
  choice.cur_stage = 5;
  get_stage_racing_challenges(world);
  EXPECT_THAT(state.racing_challenges, ElementsAre("lever_lamp", "lever_logs"));
  // A stage without challenges must clear the two left by stage 5.
  choice.cur_stage = 2;
  get_stage_racing_challenges(world);
  EXPECT_THAT(state.racing_challenges, IsEmpty());
  // Here the stage is passed in, so the choice above plays no part.
  set_halloween_racing_challenges(world, 4);
  EXPECT_THAT(state.racing_challenges, ElementsAre("lever_confetti", "pick_candies"));
  set_halloween_racing_challenges(world, 7);
  EXPECT_THAT(state.racing_challenges, IsEmpty());
}

TEST_F(StationTables, OlderChapterListsItsStagesAnimations) {
  auto& choice = world.state<DevChoice>();
  // Thirteen stages run from 0 to 12, which makes 12 the last with animations and 13 the first
  // without.
  EXPECT_EQ(get_stages_cnt(game_type::house_1), 13);
  choice.cur_stage = 10;
  EXPECT_THAT(get_stage_anim(world), testing::Optional(ElementsAre("g11_stage_11.json", "g12_st11.json")));
  choice.cur_stage = 12;
  EXPECT_THAT(get_stage_anim(world),
              testing::Optional(ElementsAre("stage_13.json", "g13_stage12.json", "g14_stage13.json")));
  choice.cur_stage = 13;
  EXPECT_EQ(get_stage_anim(world), std::nullopt);
  // Back to a stage within the range, so that the chapter alone accounts for the missing list.
  choice.cur_stage = 0;
  choice.cur_chapter = 1;
  EXPECT_EQ(get_stage_anim(world), std::nullopt);
}

TEST_F(StationTables, OlderStageSoundsShareTheirIdles) {
  struct Case {
    int house, stage;
    std::string_view animation, sound;
    bool standard;  ///< the animation's own name, with a log line
  };
  // Several rests share one file: stage 2's idle_4 plays s2_idle_2. A standard row keeps the
  // animation's name behind the stage number, so idle_3 at stage 7 gives s7_idle_3.
  const Case cases[] = {
      {0, 2, "idle_4", "s2_idle_2", false},    {0, 0, "idle_5", "s0_idle_1", false},
      {0, 7, "idle_3", "s7_idle_3", true},     {0, 13, "idle_4", "s13_idle_2", false},
      {0, 4, "action_1", "s4_action_1", true}, {1, 0, "idle_3", "s0_idle_3", true},
  };
  // The folder in the path comes from this house, while the number passed in each row picks the
  // table.
  world.state<OlderBuildingState>().cur_house = building::forge;
  int standard = 0;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.sound);
    get_build_sound(world, row.house, row.stage, row.animation);
    // The sound is observed through the log line for the missing file. Each path occurs in one row
    // only, so the count stays at one.
    EXPECT_EQ(logged(fmt::format("sd/house/forge/sfx/{}", row.sound)), 1);  // as it is not found
    standard += row.standard;
  }
  // Three of the six rows are standard, and the others must not add this line.
  EXPECT_EQ(logged("get_build_sound: tryig to play standart file name"), standard);
  EXPECT_EQ(get_name_house(building::small_bridge), "small_bridge");
}

TEST(OlderActivities, NameTheKindOfPlayOfEachRoom) {
  struct Case {
    RoomId room;
    std::string_view name;
  };
  // The names can't be derived from the room ids: rm_rescue is city_minigame and rm_main_menu is
  // start.
  const Case cases[] = {{rm_parental, "parental"},       {rm_langSel, "language"},     {rm_puzzle, "puzzle"},
                        {rm_g3_fueling, "fuel_station"}, {rm_g5_repair, "repair"},     {rm_wash, "washing"},
                        {rm_building, "building"},       {rm_rescue, "city_minigame"}, {rm_main_menu, "start"}};
  for (const Case& row : cases) EXPECT_EQ(get_name_activities(row.room), row.name) << row.name;
}

}  // namespace
}  // namespace wf::station
