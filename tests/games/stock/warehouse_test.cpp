/*
 * Plays the warehouse through a Driver, which stands in for the player: it enters rm_game_stock
 * with a building and stage, drags shelf items to the vehicle, and lets time pass until the world
 * shows the result. One group of tests runs for every building and stage in the shipped stage
 * table and skips those whose vehicle has no drawing. The others follow single behaviours, such as
 * the first visit's hand, failed drops, slots, pauses and random input. The last two work on a
 * temporary copy of the item table, so that the editor's key never writes to the real one. Saved
 * progress lives in the Driver, so a new Driver starts afresh.
 */
#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "campaigns/bare_railway.hpp"
#include "campaigns/railway/router.hpp"
#include "campaigns/railway/voices.hpp"
#include "core/art/measuring.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"
#include "games/stock/auto_hand.hpp"
#include "games/stock/controller.hpp"
#include "games/stock/dev/item_editor.hpp"
#include "interface/pause/pause.hpp"
#include "interface/pause/pause_button.hpp"
#include "platform/files/temporary_folder.hpp"
#include "support/gameplay.hpp"
#include "support/stage_table.hpp"

namespace wf::stock {
namespace {

using Json = nlohmann::json;

/// The game as it ships, with a bare room for the station's clip while the game has none, so that a won warehouse
/// has the room that the router chose to go on to.
void start_with_station(World& world) {
  // The game's own rooms must be added first, or the check below would find no station and add the
  // bare one beside it.
  start_game(world);
  if (!world.room_named(rm_gm_building.name)) world.add_room({.id = rm_gm_building, .enter = add_pause_button});
}

Json asset_json(std::string_view file) {
  std::ifstream in(default_assets_folder() / file);
  // Parsing throws on a missing or empty file, so a lost table cannot pass for one without rows.
  return Json::parse(in);
}

struct Configuration {
  int building;
  int stage;
  std::string vehicle() const { return std::string(stage_vehicle(building, stage, rm_game_stock)); }
  /// Whether the vehicle's drawing is in the game yet.
  bool drawn() const {
    return std::filesystem::exists(default_assets_folder() /
                                   fmt::format("trains_game/transport/puzzle/{}/vehicle.json", vehicle()));
  }
};

// GoogleTest finds this function through its argument's type and prints the test's parameter with
// it; without it a failure would show the struct as raw bytes. It must stay in the namespace of
// Configuration.
void PrintTo(const Configuration& at, std::ostream* out) {
  *out << "building " << at.building << ", stage " << at.stage;
}

std::vector<Configuration> every_configuration() {
  // The set drops repeated pairs. Two rows for one building and stage would otherwise give two
  // tests of the same name, which GoogleTest refuses. It also puts the tests in order of building,
  // then stage.
  std::set<std::pair<int, int>> stages;
  for (const Json& row : asset_json(stages_file))
    stages.insert({row.at("building").get<int>(), row.at("stage").get<int>()});
  std::vector<Configuration> configurations;
  for (const auto& [building, stage] : stages) configurations.push_back({building, stage});
  return configurations;
}

Ref<WarehouseController> warehouse(Driver& game) { return game.world().find<WarehouseController>(); }

// Gives references collected beforehand, so a test can load items while it walks the list. A Ref
// turns false once its item is gone, and several tests wait for that.
std::vector<Ref<ShelfItem>> items(Driver& game) {
  std::vector<Ref<ShelfItem>> found;
  for (ShelfItem& item : game.world().all<ShelfItem>()) found.emplace_back(&item);
  return found;
}

// The flag is entry 2 of first_run_tutor in trains_data.json, the one that as_old_hand sets to 0.
bool first_visit(Driver& game) { return game.world().state<TrainsData>().first_run(RailwayGame::warehouse); }

/// A game whose warehouse has been visited before.
void as_old_hand(Driver& game) { game.put("trains_data.json", "first_run_tutor", "[1, 1, 0, 1, 1, 1]"); }

// Only makes the drag. The item may still be in the world afterwards, so a test that needs the new
// count calls await_loaded next.
void load(Driver& game, const ShelfItem& item) { game.drag(item.pos, WarehouseController::machine_place); }

// Takes the number of items that should remain, not the number loaded: with three on the shelves,
// 2 waits for the first.
void await_loaded(Driver& game, std::size_t left) {
  game.wait_until([&] { return items(game).size() == left; }, 200, "the item to be loaded");
}

/// A stage whose chain goes to fuelling in the warehouse's place takes turns with it: the warehouse comes once its
/// building has been finished one time more.
void enter_warehouse(Driver& game, Configuration at) {
  // Asked before going in, because the answer depends on how often the building has been finished;
  // a stage that already plays needs no change to the record.
  if (!railway_stage_plays(game.world(), rm_game_stock, at.building, at.stage)) {
    TrainsData& record = game.world().state<TrainsData>();
    // The result is dropped. The call stands before at(), which throws if the building has no
    // entry.
    record.get_finish_build(at.building);
    ++record.finish_build.at(static_cast<std::size_t>(at.building));
  }
  game.go_to(rm_game_stock, at.building, at.stage);
}

class EveryConfiguration : public testing::TestWithParam<Configuration> {};

TEST_P(EveryConfiguration, IsWonAtEveryScreenShapeAndGoesOnWhereTheRouterSays) {
  const Configuration at = GetParam();
  if (!at.drawn()) GTEST_SKIP() << at.vehicle() << " is not drawn yet; this stage plays as soon as it is";
  for (const PixelSize size : screens::all) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    // A new game for each screen shape, so progress and the count of sounds from one shape do not
    // reach the next.
    Driver game({.size = size}, Rendering::never, start_with_station);
    enter_warehouse(game, at);
    // Progress, grow mode and the engine's sound are read while the warehouse is still open; after
    // play() the game is in another room and the controller is gone with its own.
    const auto progress = game.world().state<TrainsData>().progress;
    const bool grows = warehouse(game)->grow_mode;
    const std::string engine = fmt::format("trains_game/sounds/{}", get_snd_engine_car(game.world()));
    EXPECT_EQ(next_room_trains(game.world()), rm_gm_building);
    game.play();
    EXPECT_TRUE(game.in_room(rm_gm_building));
    // Winning the warehouse must leave progress as it was on entry.
    EXPECT_EQ(game.world().state<TrainsData>().progress, progress);
    // A vehicle that grows its load without the steps for it sets off with the first item, and no engine.
    if (!grows) {
      EXPECT_EQ(game.heard(engine), 1);
    }
    expect_clean(game);
  }
}

TEST_P(EveryConfiguration, HasAVehicleThatShowsItsLoadAndDrivesOff) {
  const Configuration at = GetParam();
  if (!at.drawn()) GTEST_SKIP() << at.vehicle() << " is not drawn yet; this stage plays as soon as it is";
  Driver game;
  World& world = game.world();
  const std::optional<StockStage> stage = world.state<StockTables>().get_stock_data_stage(world, at.stage, at.building);
  ASSERT_TRUE(stage);
  // A null pointer means that the railway's list lacks the vehicle, so the assertion must come
  // before the skeleton is loaded.
  const VehicleEntry* vehicle = world.state<RailwayVehicles>().find(at.vehicle());
  ASSERT_TRUE(vehicle) << at.vehicle() << " is drawn but missing from the railway's list of vehicles";
  const Figure skeleton(loadSprite(world, vehicle->skeleton));
  // The warehouse's art of a vehicle is its drive-off from the shelves and the slots that show its load, drawn
  // together; until they are, the stage is won with its plain drive-off and shows no load.
  if (!skeleton.has_animation("storage_action")) {
    GTEST_SKIP() << at.vehicle() << " has no warehouse art yet: no storage_action, nor the slots of its load";
  }
  const auto slots = skeleton.slots();
  const auto has_slot = [&](std::string_view slot) { return std::ranges::count(slots, slot) > 0; };
  for (const MachineSlot& pair : stage->v_machine_slots) {
    // A stage that shows nothing in slots has pairs with empty names, which stand for no slot at
    // all.
    if (!pair.slot.empty()) {
      EXPECT_TRUE(has_slot(pair.slot)) << "no slot " << pair.slot;
    }
  }
  if (!stage->v_anim_grow_mode.slot.empty()) {
    EXPECT_TRUE(has_slot(stage->v_anim_grow_mode.slot));
  }
  // Each thing that the child brings shows on the vehicle, at a marker where it is carried to before it shrinks.
  if (stage->v_slots_mode && !stage->v_anim_grow_mode.on) {
    for (const int id : stage->v_items) {
      const std::string name = world.state<StockTables>().get_stock_data_item(id)->v_item_name;
      // One fitting pair is enough, as an item may have several. For item 147, "spr_metro_map_1",
      // the pair with slot "spr_metro_map_1_1" counts only if the skeleton has that slot and the
      // vehicle has a marker of the same name.
      EXPECT_TRUE(std::ranges::any_of(stage->v_machine_slots,
                                      [&](const MachineSlot& pair) {
                                        return pair.item == name && has_slot(pair.slot) &&
                                               vehicle->markers.contains(pair.slot);
                                      }))
          << name << " shows nowhere on " << at.vehicle();
    }
  }
  EXPECT_TRUE(skeleton.has_animation("storage_action"));
  EXPECT_TRUE(get_anim_dim(loadSprite(world, vehicle->contour), rest_pose).contains({0, 0}))
      << "the contour's box must hold the vehicle's middle, where the hands let go";
  expect_clean(game);
}

// The list is read from the stage table when the tests are registered, before any runs, so a new
// row there brings its own tests. Names look like building_6_stage_12, since GoogleTest allows
// only letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(Warehouse, EveryConfiguration, testing::ValuesIn(every_configuration()),
                         [](const testing::TestParamInfo<Configuration>& info) {
                           return fmt::format("building_{}_stage_{}", info.param.building, info.param.stage);
                         });

TEST(Warehouse, TellsTheRouterWhichStagesLoadAsTheRailwaysTestsAssume) {
  Driver game;
  World& world = game.world();
  // Copied before connect_neighbour_tables sets the same field. Read after that call, both answers
  // would come from one function and the comparison would prove nothing.
  const auto game_answer = world.state<RailwayNeighbours>().has_stock_config;
  ASSERT_TRUE(game_answer);
  connect_neighbour_tables(world);
  const auto assumed = world.state<RailwayNeighbours>().has_stock_config;
  for (const int building : {0, 1, 2, 3, 4, 5, 6, 7, 8, 16}) {
    // The range goes past the table on purpose: building 6 has no stage 0 or 14, and the two
    // answers must agree there as well.
    for (int stage = -1; stage <= 15; ++stage) {
      EXPECT_EQ(game_answer(world, building, stage), assumed(world, building, stage)) << building << " " << stage;
    }
  }
}

TEST(Warehouse, TheFirstVisitsHandLoadsAnItemByItselfAndTheSecondItemEndsTheFirstRun) {
  Driver game({}, Rendering::never, start_with_station);
  game.go_to(rm_game_stock, 6, 13);
  ASSERT_TRUE(first_visit(game));
  const Ref<ShelfItem> leftmost = warehouse(game)->first_item();
  const auto hand = game.await<ItemLoadingHand>(600);
  EXPECT_EQ(hand->id_item, leftmost);
  // The test sends no input here, so the Ref can only turn false through the hand's own loading.
  game.wait_until([&] { return !leftmost; }, 600, "the hand's item to be loaded");
  EXPECT_EQ(items(game).size(), 2U);
  // One loaded item is not enough to end the first run; the flag changes with the second, below.
  EXPECT_TRUE(first_visit(game));

  load(game, *warehouse(game)->first_item());
  await_loaded(game, 1);
  EXPECT_FALSE(first_visit(game));
  EXPECT_EQ(game.get("trains_data.json")["first_run_tutor"][2], false);
  game.play();

  // The same stage again in the same game, so the saved flag alone makes the difference. All three
  // items must still be there after the wait, which shows that no hand came.
  game.go_to(rm_game_stock, 6, 13);
  EXPECT_FALSE(warehouse(game)->tutor_mode);
  game.wait(400);
  EXPECT_FALSE(game.world().exists<ItemLoadingHand>());
  EXPECT_EQ(items(game).size(), 3U);
  expect_clean(game);
}

TEST(Warehouse, AVisitLeftAfterTheHandsItemKeepsTheFirstRun) {
  Driver game({}, Rendering::never, start_with_station);
  game.go_to(rm_game_stock, 6, 12);
  // Two of three items left means that the hand's item is in and the player has loaded nothing,
  // the point just before the first run would end.
  game.wait_until([&] { return items(game).size() == 2; }, 800, "the hand's item to be loaded");
  game.key(Key::back);
  game.until(rm_pause);
  game.tap(game.await<obj_pHome>()->pos);
  game.until(rm_main_menu);
  EXPECT_TRUE(first_visit(game));
  EXPECT_EQ(game.get("trains_data.json")["first_run_tutor"][2], 1);
}

TEST(Warehouse, AnItemLetGoAnywhereButAboveTheVehicleGoesBackToItsShelf) {
  struct Case {
    Vec2 let_go;
    bool loaded;
  };
  const Case cases[] = {
      {{512, 288}, true},  {{300, 200}, true},
      {{960, 200}, false},  // beside the vehicle, which the widest screen has room for
      {{512, 395}, false},  // over it, but too low
      {{700, 440}, false},  // over the shelves
  };
  Driver game({.size = screens::long_phone}, Rendering::never, start_with_station);
  // Without this the first visit's hand could load an item by itself and upset the counts below.
  as_old_hand(game);
  for (const Case& drop : cases) {
    SCOPED_TRACE(testing::Message() << drop.let_go.x << ", " << drop.let_go.y);
    // Each case enters the room again and so starts with three items, whatever the case before it
    // loaded.
    game.go_to(rm_game_stock, 6, 12);
    const Ref<ShelfItem> item = warehouse(game)->items_ins[1];
    const Vec2 home = item->pos;
    // The count of sounds runs on through all the cases, so each compares with its own start.
    const int misses = game.heard("trains_game/sounds/gc_drag_fail_warehouse");
    game.drag(home, drop.let_go);
    game.wait(20);
    EXPECT_EQ(!item, drop.loaded);
    // A loaded item is gone, and its Ref must not be followed in the lines below.
    if (drop.loaded) continue;
    EXPECT_EQ(item->pos, home);
    EXPECT_EQ(game.heard("trains_game/sounds/gc_drag_fail_warehouse"), misses + 1);
    // It can be taken again at once.
    load(game, *item);
    // Three items less this one leave two; the failed drop has used up none.
    await_loaded(game, 2);
  }
  expect_clean(game);
}

TEST(Warehouse, ALoadedItemShowsInItsSlotsAndNoOtherSlotShows) {
  Driver game({}, Rendering::never, start_with_station);
  as_old_hand(game);
  game.go_to(rm_game_stock, 6, 13);
  const Ref<LoadedVehicle> carriage = warehouse(game)->transport;
  for (const char* slot : {"car_seats_1", "car_seats_2", "spr_scheme_1_1", "handrail_1"}) {
    EXPECT_EQ(carriage->slot_shown(slot), 0) << slot;
  }
  // The middle item, the scheme of the line, goes to its place over the doors and shows there.
  const Ref<ShelfItem> scheme = warehouse(game)->items_ins[1];
  ASSERT_EQ(scheme->name, "spr_scheme_1");
  load(game, *scheme);
  // Waits for the full value 1, as the item shows only some time after it is let go.
  game.wait_until([&] { return carriage->slot_shown("spr_scheme_1_1") == 1; }, 100, "the scheme to show");
  EXPECT_EQ(carriage->slot_shown("car_seats_1"), 0);
  EXPECT_EQ(carriage->slot_shown("car_seats_2"), 0);
  // The list is made once, before the loop, so an item that leaves the world does not disturb the
  // walk.
  for (const Ref<ShelfItem>& item : items(game)) {
    load(game, *item);
    game.wait(12);
  }
  game.wait_until([&] { return carriage->slot_shown("car_seats_1") == 1 && carriage->slot_shown("car_seats_2") == 1; },
                  100, "the seats to show");
  // No item is named for the handrail.
  EXPECT_EQ(carriage->slot_shown("handrail_1"), 0);
  // The station opens without play(), since the drags above have loaded everything.
  game.wait_until([&] { return game.in_room(rm_gm_building); }, 400, "the station");
  expect_clean(game);
}

TEST(Warehouse, APauseInMidDragEndsTheDragAndTheGameGoesOn) {
  struct Case {
    Vec2 held_at;
    bool loaded;  ///< else home, without a sound
  };
  // The place where the item is held when the pause comes decides: at (600, 300) it is loaded, at
  // (900, 250) it goes home.
  for (const Case& pause : {Case{{900, 250}, false}, Case{{600, 300}, true}}) {
    SCOPED_TRACE(testing::Message() << pause.held_at.x << ", " << pause.held_at.y);
    Driver game({}, Rendering::never, start_with_station);
    as_old_hand(game);
    game.go_to(rm_game_stock, 6, 12);
    const Ref<ShelfItem> item = warehouse(game)->items_ins[2];
    const Vec2 home = item->pos;
    game.down(home);
    game.glide(pause.held_at);
    game.key(Key::back);
    game.until(rm_pause);
    // The finger is lifted in the pause room, so the warehouse never gets the end of the drag and
    // must have finished it by itself.
    game.up();
    game.wait(10);
    game.tap(game.await<obj_pBack>()->pos);
    game.until(rm_game_stock);
    game.wait(20);
    EXPECT_EQ(!item, pause.loaded);
    if (item) {
      EXPECT_FALSE(item->carried());
      EXPECT_EQ(item->pos, home);
    }
    // Silence is expected in both cases: a drag ended by a pause is not a failed drop.
    EXPECT_EQ(game.heard("trains_game/sounds/gc_drag_fail_warehouse"), 0);
    game.play();
    EXPECT_TRUE(game.in_room(rm_gm_building));
    expect_clean(game);
  }
}

TEST(Warehouse, SurvivesAMonkeyAndCanThenBeWon) {
  constexpr int burst = 50;
  // The fixed seed repeats the same random input in each run, so a failure can be played again.
  Driver game({.seed = 5}, Rendering::never, start_with_station);
  game.go_to(rm_game_stock, 6, 12);
  // 2000 frames in bursts of 50 make 40 bursts, each followed by a return to the warehouse if the
  // input has led out of it.
  for (int frames = 0; frames < 2000; frames += burst) {
    game.monkey(burst);
    game.wait_until([&] { return game.settled(); });
    if (game.in_room(rm_pause)) game.key(Key::back);
    // Leaving the pause may change the room again, so the game must settle a second time before
    // its room is checked.
    game.wait_until([&] { return game.settled(); });
    if (!game.in_room(rm_game_stock)) game.go_to(rm_game_stock, 6, 12);
  }
  game.play();
  EXPECT_TRUE(game.in_room(rm_gm_building));
  expect_clean(game);
}

/// The project's item table, copied where the desktop build's editor may rewrite it.
class ProjectCopy {
 public:
  ProjectCopy() {
    // copy_file does not create folders, so the table's folder must exist first.
    std::filesystem::create_directories(file().parent_path());
    std::filesystem::copy_file(default_assets_folder() / items_file, file());
  }
  std::filesystem::path root() const { return folder_.path(); }
  // items_source is the table's path inside a project, while items_file is its path inside the
  // assets folder.
  std::filesystem::path file() const { return folder_.path() / items_source; }
  std::string text() const {
    std::ifstream in(file());
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk for
  // the next reader. Opening it empties the old file.
  void write(std::string_view text) const { std::ofstream(file()) << text; }

 private:
  TemporaryFolder folder_;
};

TEST(ItemEditor, WritesWhereAnItemWasPutAndItsShadowIntoTheProjectsTable) {
  // Declared before the Driver and so destroyed after it, which keeps the folder in place for as
  // long as the game may write to it.
  const ProjectCopy project;
  Driver game({.build = Build::desktop, .project = project.root()}, Rendering::never, start_with_station);
  game.until(rm_main_menu);
  // Shift must be held while the room is entered, as that is what opens the warehouse in dev mode;
  // it is let go before any other key is pressed.
  game.platform().input.key_down(Key::shift);
  game.go_to(rm_game_stock, 6, 12);
  game.platform().input.key_up(Key::shift);
  ASSERT_TRUE(warehouse(game)->dev_mode);
  const Ref<ShelfItem> map = warehouse(game)->items_ins[1];
  game.drag(map->pos, {530, 470});
  game.wait(5);
  EXPECT_EQ(map->pos, Vec2(530, 470)) << "in the editor an item goes where it is put";
  game.key(Key::digit_2);
  for (int step = 0; step < 4; ++step) game.key(Key::left);
  // This key saves: the next line reads the places back from the file, not from the running game.
  game.key(Key::f);
  const auto rows = read_items(project.text());
  const auto row = std::ranges::find(rows, 147, &StockItem::v_item_id);
  // Stops the test if the row is missing, since the lines below follow the iterator.
  ASSERT_NE(row, rows.end());
  EXPECT_EQ(row->v_create_pos_xy[1], Vec2(530, 470));
  EXPECT_EQ(row->v_shadow_xy, Vec2(-25, 27));

  // A damaged table is left as it is.
  project.write("[\n  {\"id\": 0,");
  // The table is now cut off in its first row. Saving must give up and keep these exact bytes, not
  // replace them with a whole table.
  game.key(Key::f);
  EXPECT_EQ(project.text(), "[\n  {\"id\": 0,");
}

TEST(ItemEditor, IsNoPartOfThePlayersGame) {
  const ProjectCopy project;
  const std::string before = project.text();
  // The same project and the same held key as in the test above, but without Build::desktop, so
  // the build alone must keep the editor shut.
  Driver game({.project = project.root()}, Rendering::never, start_with_station);
  game.until(rm_main_menu);
  game.platform().input.key_down(Key::shift);
  game.go_to(rm_game_stock, 6, 12);
  EXPECT_FALSE(warehouse(game)->dev_mode);
  game.key(Key::f);
  EXPECT_EQ(project.text(), before);
}

}  // namespace
}  // namespace wf::stock
