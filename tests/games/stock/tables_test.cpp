/*
 * Checks the stock tables that ship with the game, and the code that reads and rewrites them,
 * against fixed counts, ids and places. The tests of shipped data share one StockTables, read from
 * the asset files at the first call of tables() and constant after that, so a test that needs
 * other values changes a copy or builds its own table text. Pictures are measured from their PNG
 * headers and compared with the shelf places in the item table. The stage test also starts a
 * Driver, because looking up a stage takes a World. Changing the shipped tables can call for new
 * numbers here.
 */
#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>

#include "core/progress/railway_stages.hpp"
#include "games/stock/dev/item_editor.hpp"
#include "games/stock/tables.hpp"
#include "support/gameplay.hpp"

namespace wf::stock {
namespace {

using testing::ElementsAre;

// Reads in binary, so that the bytes are those on disk: the round-trip test compares them exactly
// and png_size counts offsets in them. A file that cannot be opened gives an empty string, not an
// error.
std::string asset_text(std::string_view file) {
  std::ifstream in(default_assets_folder() / file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const StockTables& tables() {
  // Built at the first call, so a table that cannot be read fails the test that asks for it and
  // not the start of the program.
  static const StockTables read(asset_text(items_file), asset_text(stages_file), asset_text(slots_file));
  return read;
}

/// The width and height that a PNG's header gives.
std::optional<PixelSize> png_size(std::string_view file) {
  const std::string bytes = asset_text(file);
  // A PNG starts with 8 bytes of signature, then 4 of length and 4 of chunk type, so the width
  // stands at byte 16, the height at 20, and 24 bytes are enough. A missing file arrives as an
  // empty string and ends here too.
  if (bytes.size() < 24 || bytes.substr(1, 3) != "PNG") return std::nullopt;
  const auto word = [&](std::size_t at) {
    int value = 0;
    // The number is big-endian: bytes 0, 0, 4, 0 give 4, then 4 * 256 + 0 = 1024. The cast matters
    // where char is signed, as a byte of 0xD8 would otherwise count as -40 and not 216.
    for (std::size_t i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return PixelSize{word(16), word(20)};
}

TEST(StockItems, AreNamedPicturedAndFiledEachOnce) {
  const auto& items = tables().items();
  ASSERT_EQ(items.size(), 146U);
  std::set<int> ids;
  std::set<std::string> names, sprites, paths;
  for (const StockItem& item : items) {
    SCOPED_TRACE(item.v_item_id);
    ids.insert(item.v_item_id);
    names.insert(item.v_item_name);
    sprites.insert(item.v_spr_item_name);
    paths.insert(item.v_spr_item_path);
    // The path stops at an underscore because a frame number and the extension are added to it: 1
    // for the picture and 0 for the shadow.
    EXPECT_TRUE(item.v_spr_item_path.starts_with("stock/items/") && item.v_spr_item_path.ends_with("_"));
    EXPECT_FALSE(item.v_shelf_move);
  }
  EXPECT_EQ(names.size(), items.size());
  EXPECT_EQ(sprites.size(), items.size());
  EXPECT_EQ(paths.size(), items.size());
  // From 0 to 151 there are 152 numbers; without these six, 146 are left, the size asserted above.
  for (const int missing : {1, 2, 3, 5, 6, 7}) EXPECT_FALSE(ids.contains(missing));
  EXPECT_EQ(*ids.begin(), 0);
  EXPECT_EQ(*ids.rbegin(), 151);
  // The metro map is named for its slot but drawn as the second map; one path has a Cyrillic letter.
  EXPECT_EQ(tables().get_stock_data_item(147)->v_item_name, "spr_metro_map_1");
  EXPECT_EQ(tables().get_stock_data_item(147)->v_spr_item_path, "stock/items/spr_metro_map_2_");
  // The letter is the two UTF-8 bytes D1 83. The literal is split after them because a hex escape
  // takes in all the hex digits that follow, and the e and a of "ear" would become part of it.
  EXPECT_EQ(tables().get_stock_data_item(119)->v_spr_item_path,
            "stock/items/new_\xD1\x83"
            "ear_decoration_1_");
}

TEST(StockItems, AreFoundByIdAndEachCallGivesACopy) {
  // The gaps between the ids, and the numbers just outside both ends.
  for (const int id : {1, 2, 3, 5, 6, 7, -1, 152}) EXPECT_FALSE(tables().get_stock_data_item(id)) << id;
  for (const int id : {0, 4, 8, 151}) EXPECT_EQ(tables().get_stock_data_item(id)->v_item_id, id);

  std::optional<StockItem> first = tables().get_stock_data_item(146);
  first->v_create_pos_xy[0] = {1, 2};
  EXPECT_EQ(tables().get_stock_data_item(146)->v_create_pos_xy[0], Vec2(239, 478));
  EXPECT_EQ(tables().get_stock_data_item(146)->v_shadow_xy, Vec2(-7, 37));
}

TEST(StockItems, StandInTheirBaysWithPicturesThatFitTheShelves) {
  // The x that each shelf's items stand around. With the tolerance of 40 below, the first shelf
  // takes an x from 197 to 277, so item 146 at 239 fits.
  constexpr double bays[] = {237, 512, 786};
  for (const StageRow& row : tables().stage_rows()) {
    for (std::size_t shelf = 0; shelf < shelf_count; ++shelf) {
      const std::optional<StockItem> item = tables().get_stock_data_item(row.items[shelf]);
      SCOPED_TRACE(fmt::format("building {} stage {}, item {}", row.building, row.stage, row.items[shelf]));
      ASSERT_TRUE(item);
      // The place is the picture's middle, so its foot is half a height lower: at y 478 a picture
      // 80 high reaches 518.
      const Vec2 place = item->v_create_pos_xy[shelf];
      EXPECT_NEAR(place.x, bays[shelf], 40);
      EXPECT_GE(place.y, 360);
      EXPECT_LE(place.y, 520);
      const auto picture = png_size(fmt::format("trains_game/{}1.png", item->v_spr_item_path));
      const auto shadow = png_size(fmt::format("trains_game/{}0.png", item->v_spr_item_path));
      ASSERT_TRUE(picture && shadow);
      EXPECT_LE(picture->width, 216) << "wider than a shelf's bay";
      // The item's foot is on the shelf, and its shadow under it.
      EXPECT_NEAR(place.y + picture->height / 2.0, 518, 10);
      // The shadow's place is an offset from the item's: for item 146 on the first shelf, 478 + 37
      // = 515, within 504 to 528.
      EXPECT_NEAR(place.y + item->v_shadow_xy.y, 516, 12);
    }
  }
}

TEST(StockStages, GiveEachConfigurationItsVehicleItemsAndSlots) {
  Driver game;
  World& world = game.world();
  const auto stage = [&](int stage_number, int building) {
    return tables().get_stock_data_stage(world, stage_number, building);
  };
  std::set<std::pair<int, int>> configurations;
  // The set counts a building and stage once, however many rows name the pair.
  for (const StageRow& row : tables().stage_rows()) configurations.insert({row.building, row.stage});
  EXPECT_EQ(configurations.size(), 60U);

  const std::optional<StockStage> metro = stage(12, 6);
  ASSERT_TRUE(metro);
  // get_lvl_transp takes the building before the stage, the reverse of the lambda above.
  EXPECT_EQ(metro->v_machine_name, get_lvl_transp(world, 6, 12, rm_game_stock));
  EXPECT_FALSE(metro->v_machine_name.empty());
  EXPECT_THAT(metro->v_items, ElementsAre(146, 147, 148));
  EXPECT_FALSE(metro->v_anim_grow_mode.on);
  EXPECT_TRUE(metro->v_slots_mode);
  // Each pair holds an item's name and then the vehicle's slot that shows it; the second pair's
  // item is the v_item_name of item 147.
  EXPECT_THAT(metro->v_machine_slots, ElementsAre(MachineSlot{"spr_dashboard_1", "dashboard_1"},
                                                  MachineSlot{"spr_metro_map_1", "spr_metro_map_1_1"},
                                                  MachineSlot{"spr_fire_extinguisher_1", "spr_extinguisher_1_1"}));
  EXPECT_EQ(stage(13, 6)->v_machine_slots.back(), (MachineSlot{"aboba", "handrail_1"}));
  // Stage first, then building: the other way round is another place.
  for (const auto& [stage_number, building] : {std::pair(14, 6), {0, 6}, {12, 8}, {6, 12}}) {
    EXPECT_FALSE(stage(stage_number, building)) << building << " " << stage_number;
  }

  const std::optional<StockStage> beton = stage(5, 1);
  ASSERT_EQ(beton->v_machine_slots.size(), 26U);
  EXPECT_EQ(beton->v_machine_slots.front(), (MachineSlot{"abobad12", "spr_beton_in_car"}));
  const std::optional<StockStage> sleepers = stage(1, 3);
  ASSERT_EQ(sleepers->v_machine_slots.size(), 6U);
  EXPECT_EQ(sleepers->v_machine_slots[0].slot, "spr_sleepers_3");
  EXPECT_EQ(sleepers->v_machine_slots[2].slot, "spr_sleepers_1");
  const std::optional<StockStage> mixer = stage(5, 0);
  EXPECT_EQ(mixer->v_machine_name, get_lvl_transp(world, 0, 5, rm_game_stock));
  EXPECT_TRUE(mixer->v_anim_grow_mode.on);
  EXPECT_FALSE(mixer->v_slots_mode);
  // A stage without slots still has three pairs, with empty names, so code that walks the pairs
  // must pass over an empty slot.
  EXPECT_THAT(mixer->v_machine_slots, ElementsAre(MachineSlot{}, MachineSlot{}, MachineSlot{}));

  // A change to one record is not in the next.
  std::optional<StockStage> changed = stage(13, 6);
  changed->v_machine_slots.clear();
  EXPECT_EQ(stage(13, 6)->v_machine_slots.size(), 4U);
  // The first tipper's stage loads macadam or sand, each about half the time.
  int sand = 0;
  // With an even chance, 400 calls give 200 on average with a standard deviation of 10, so the
  // tolerance of 40 is four deviations and chance alone seldom fails it.
  for (int call = 0; call < 400; ++call) sand += stage(1, 0)->v_items[0] == 4 ? 1 : 0;
  EXPECT_NEAR(sand, 200, 40);
}

TEST(MachineSlots, HaveEveryKeyThatTheStagesAskFor) {
  const auto& keys = tables().machine_slots();
  EXPECT_EQ(keys.size(), 22U);
  std::size_t pairs = 0;
  for (const auto& [key, list] : keys) pairs += list.size();
  EXPECT_EQ(pairs, 174U);
  for (const StageRow& row : tables().stage_rows()) {
    // A row may have null for its slots, and then there is no key to look for.
    if (row.slots) {
      EXPECT_TRUE(keys.contains(*row.slots)) << *row.slots;
    }
  }
  // Slot names are used as the skeletons spell them.
  const auto g43 = tables().get_v_machine_slots("g43");
  EXPECT_THAT(*g43, testing::Contains(MachineSlot{"new_year_decoration",
                                                  "new_\xD1\x83"
                                                  "ear_decoration"}));
  EXPECT_FALSE(tables().get_v_machine_slots("g99"));
}

TEST(ItemTable, IsKeptInTheFormThatTheEditorWrites) {
  const std::string file = asset_text(items_file);
  // Compares text, not records: the shipped table must already have the spacing, row order and
  // number format of write_items, so that saving it unchanged alters no byte.
  EXPECT_EQ(write_items(read_items(file)), file);
}

TEST(ItemTable, KeepsEveryPlaceThatTheEditorGivesItExactly) {
  StockItem item{.v_item_id = 3, .v_item_name = "rails", .v_shadow_xy = {-0.1, 37}};
  // These values show up short printing: six significant digits would turn 1234.5678 into 1234.57
  // and 9999999 into 1e+07, and the records would differ.
  item.v_create_pos_xy = {Vec2{1234.5678, 480.25}, Vec2{9999999, -1e-7}, Vec2{0, 0}};
  EXPECT_EQ(read_items(write_items({item})), std::vector{item});
}

TEST(StockTables, ThatHoldNumbersBeyondTheirRangeAreRefusedWithTheReason) {
  const std::string item = R"({"id": ID, "name": "a", "sprite": "b", "path": "c", "pos_id": 0, )"
                           R"("shelves": [[1, 2], [3, 4], [5, 6]], "shadow": [0, 0], "shelf_move": false})";
  const std::string stage = R"({"building": B, "stage": 0, "items": ITEMS, "slots": null})";
  // Takes the text by value, so the template stays whole, and replaces the first place of the mark
  // only. The marks are capitals, which keeps "ID" apart from the key "id" and "B" from
  // "building".
  const auto with = [](std::string text, std::string_view mark, std::string_view value) {
    return text.replace(text.find(mark), mark.size(), value);
  };
  const std::string good_item = "[" + with(item, "ID", "1") + "]";
  const std::string good_stage = "[" + with(with(stage, "B", "0"), "ITEMS", "[1, 1, 1]") + "]";
  // Shows that the unspoilt texts are accepted, so each refusal below comes from its one changed
  // value and not from a slip in the templates.
  EXPECT_NO_THROW(StockTables(good_item, good_stage, "{}"));
  // 2.5 would be cut to 2, -2147483649 is one below the least 32-bit int, and 4294967296 is 2 to
  // the power 32, which would wrap to 0, a valid building. The last case has two items for three
  // shelves.
  for (const auto& [items, stages] : std::initializer_list<std::pair<std::string, std::string>>{
           {"[" + with(item, "ID", "1e19") + "]", good_stage},
           {"[" + with(item, "ID", "2.5") + "]", good_stage},
           {"[" + with(item, "ID", "-2147483649") + "]", good_stage},
           {good_item, "[" + with(with(stage, "B", "4294967296"), "ITEMS", "[1, 1, 1]") + "]"},
           {good_item, "[" + with(with(stage, "B", "0"), "ITEMS", "[1, 1e19, 1]") + "]"},
           {good_item, "[" + with(with(stage, "B", "0"), "ITEMS", "[1, 1]") + "]"},
       }) {
    EXPECT_THROW(StockTables(items, stages, "{}"), std::exception) << items << " " << stages;
  }
}

TEST(ItemEditor, RewritesTheOneItemAndWritesNothingForAnItemOrATableThatIsNotThere) {
  const std::string table = asset_text(items_file);
  const StockItem map = *tables().get_stock_data_item(147);
  std::array<Vec2, shelf_count> shelves = map.v_create_pos_xy;
  shelves[1] = {530, 470};
  // The row is found by its sprite's name, not by its id.
  const std::optional<std::string> rewritten = rewrite_item_places(table, map.v_spr_item_name, shelves, {-20, 30});
  ASSERT_TRUE(rewritten);
  const std::vector<StockItem> before = read_items(table);
  const std::vector<StockItem> after = read_items(*rewritten);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t row = 0; row < before.size(); ++row) {
    if (before[row].v_item_id != 147) {
      EXPECT_EQ(after[row], before[row]);
      continue;
    }
    EXPECT_THAT(after[row].v_create_pos_xy,
                ElementsAre(map.v_create_pos_xy[0], Vec2(530, 470), map.v_create_pos_xy[2]));
    EXPECT_EQ(after[row].v_shadow_xy, Vec2(-20, 30));
  }
  EXPECT_FALSE(rewrite_item_places(table, "spr_stock_item_nothing", shelves, {}));
  // Half a table is broken JSON; the answer must be an empty optional, as an exception would fail
  // the test.
  EXPECT_FALSE(rewrite_item_places(table.substr(0, table.size() / 2), map.v_spr_item_name, shelves, {}));
  EXPECT_FALSE(rewrite_item_places("", map.v_spr_item_name, shelves, {}));
}

TEST(ItemEditor, StepsThroughTheTableInOrderAndRoundItsEnds) {
  // The step goes to the next id that has a row, not to the id plus one: from 0 it passes over 1,
  // 2 and 3.
  EXPECT_EQ(next_item_id(tables(), 0), 4);
  EXPECT_EQ(next_item_id(tables(), 4), 8);
  EXPECT_EQ(next_item_id(tables(), 151), 0);
  EXPECT_EQ(previous_item_id(tables(), 8), 4);
  EXPECT_EQ(previous_item_id(tables(), 0), 151);
}

}  // namespace
}  // namespace wf::stock
