#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "core/progress/railway_stages.hpp"
#include "core/vehicles/catalogue.hpp"
#include "drive/driver.hpp"
#include "games/workshop/welding/crack.hpp"
#include "games/workshop/welding/tables/table_file.hpp"
#include "games/workshop/welding/tables/tables.hpp"
#include "platform/files/files.hpp"
#include "platform/files/temporary_folder.hpp"
#include "services/ads/banner_rules.hpp"
#include "support/stage_table.hpp"

namespace wf::welding {
namespace {

using testing::HasSubstr;

TEST(WeldingTables, EveryRowKeepsItsRules) {
  Driver game;
  const WeldingTables& tables = game.world().state<WeldingTables>();
  EXPECT_EQ(tables.damaged, "");

  int painted = 0;
  for (const auto& vehicle : game.world().state<RailwayVehicles>().entries()) {
    SCOPED_TRACE(vehicle.name);
    if (const auto paint = tables.paint(vehicle.name)) {
      ++painted;
      EXPECT_TRUE(tables.has_damage_row(vehicle.name));
      for (const PaintEntry& entry : *paint) {
        const auto offered = color_combination(entry.combination);
        EXPECT_EQ(std::ranges::count(offered, entry.colour), 1) << "one bulb, and only one, is the true colour";
      }
    }
    if (!tables.has_damage_row(vehicle.name)) continue;
    for (const DamageVariant& crack : tables.damage(vehicle.name)) {
      double length = 0;
      for (std::size_t k = 0; k < 4; ++k) {
        const Vec2 middle = (crack.edges[2 * k] + crack.edges[2 * k + 1]) / 2;
        EXPECT_NEAR(distance(middle, crack.seam[k]), 0, 0.02) << "the banks lie either side of the seam";
        EXPECT_TRUE(crack.seam[k].x >= 180 && crack.seam[k].x <= 800 && crack.seam[k].y >= 132 &&
                    crack.seam[k].y <= 448);
        if (k > 0) length += distance(crack.seam[k - 1], crack.seam[k]);
      }
      EXPECT_TRUE(length >= 98 && length <= 392) << length;
      for (std::size_t corner = 0; corner + 2 < 8; ++corner)
        EXPECT_GT(std::abs(crack.edges[corner + 2].x - crack.edges[corner].x), 0) << "no side of a crack is upright";
    }
  }
  EXPECT_GT(painted, 0);
}

TEST(WeldingTables, AVehicleWithoutARowIsNotWeldedAndGetsTheTrolleysCracks) {
  Driver game;
  const WeldingTables& tables = game.world().state<WeldingTables>();
  for (const char* key : {"g16_locomotive", "all_locomotive", "", "g1_grade"}) {
    EXPECT_FALSE(tables.paint(key)) << key;
    EXPECT_EQ(tables.damage(key)[1].seam[0], (Vec2{602, 214})) << key;
  }
  EXPECT_FALSE(tables.paint("g5_trolley")) << "the trolleys have cracks but no paint";
  EXPECT_EQ(tables.damage("g15_trolley")[3].edges, tables.damage("g5_trolley")[3].edges);
  const auto grader = tables.paint("g1_grader");
  ASSERT_TRUE(grader);
  EXPECT_EQ((*grader)[0].colour, palette[0]);
  EXPECT_EQ(tables.damage("g1_grader")[0].edges[3], (Vec2{653, 298.8}));
}

TEST(WeldingTables, ACrackWeldedUnderABannerAtTheBottomLiesWithinTheTorchsReach) {
  // Under a banner at the bottom the torch is held 250 px above the bottom of a wide screen, and welds 30 px round it.
  constexpr double lowest = 576 - 250 + 30;
  Driver game;
  World& world = game.world();
  const WeldingTables& tables = world.state<WeldingTables>();
  int welded_there = 0;
  for (const int building : railway_buildings()) {
    for (int stage = 1; stage < stage_count(building); ++stage) {
      if (get_banner_pos(world, rm_game_welding, building, stage) != BannerPos::bottom_left) continue;
      const std::string vehicle(stage_vehicle(building, stage - 1, rm_game_welding));
      if (!tables.paint(vehicle)) continue;
      ++welded_there;
      for (const DamageVariant& crack : tables.damage(vehicle))
        for (const Vec2 point : crack.seam) EXPECT_LE(point.y, lowest) << vehicle;
    }
  }
  EXPECT_GT(welded_there, 0);
}

TEST(WeldingTables, AKeyWhoseLineLacksTheColonOfItsRowIsNotedAsDamaged) {
  const WeldingTables tables("\tcase \"g2_tipper\" var mm = [];\n\t//jepa\n", "\tcase \"g2_tipper\"\n",
                             "\tcase \"g2_tipper\" return [];\n");
  EXPECT_EQ(tables.damaged, "seams g2_tipper, cracks g2_tipper, paint g2_tipper");
  EXPECT_FALSE(tables.paint("g2_tipper"));
  EXPECT_FALSE(tables.has_damage_row("g2_tipper"));
}

TEST(WeldingTables, ARowWithoutACombinationOffersTheFirst) {
  const WeldingTables tables("", "",
                             "\tcase \"g1_grader\":  return [[1,2,3],[1,2,3,4],[1,2,3],[1,2,3],[1,2,3],[1,2,3]];");
  const auto row = tables.paint("g1_grader");
  ASSERT_TRUE(row);
  EXPECT_EQ((*row)[0].combination, 0);
  EXPECT_EQ((*row)[1].combination, 4);
  EXPECT_EQ((*row)[1].colour, (Colour{1, 2, 3}));
  EXPECT_EQ(color_combination(9), color_combination(0));
}

TEST(WeldingTables, RowLinesAreFoundWholeAndInsertedBeforeTheMarker) {
  const std::string table = "head\n\t\tcase \"g1_grader_long\": 1\n\tcase \"g1_grader\": 2\n\t//jepa\n";
  struct Case {
    std::string_view key;
    std::string_view expected;
  };
  const Case cases[] = {
      {"g1_grader", "head\n\t\tcase \"g1_grader_long\": 1\nROW\n\t//jepa\n"},
      {"g1_grader_long", "head\nROW\n\tcase \"g1_grader\": 2\n\t//jepa\n"},
      {"g2_tipper", "head\n\t\tcase \"g1_grader_long\": 1\n\tcase \"g1_grader\": 2\nROW\n\n\t//jepa\n"},
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(table_file::with_row(table, key, "ROW"), expected) << key;
  EXPECT_EQ(table_file::with_row("no rows here\n", "g1_grader", "ROW"), std::nullopt);
  EXPECT_EQ(table_file::find_row(table, "g1_grader"), " 2");

  for (const auto& [value, text] : {std::pair{290.9, "290.9"}, {12.0, "12"}, {-3.456, "-3.46"}, {7.999, "8"}})
    EXPECT_EQ(table_file::number_text(value), text);
  for (const char* broken : {"[1,2", "[1,,2]", "[1 2]", "x", "[[1],2"})
    EXPECT_FALSE(table_file::list_at(broken)) << broken;
  EXPECT_EQ(table_file::list_at("[[1, 2],[3.5,-4]]; tail")->flat(), (std::vector<double>{1, 2, 3.5, -4}));
}

class TableWriter : public testing::Test {
 protected:
  TableWriter() : folder(place.path()) {
    for (const auto path : {paths.seams, paths.cracks, paths.paint})
      EXPECT_TRUE(folder.write(path, "// a table\n\tcase \"g1_grader\": old\n\t//jepa\n"));
    vehicle.key = "g2_tipper";
    for (int v = 0; v < variants; ++v) {
      auto& crack = vehicle.damage[static_cast<std::size_t>(v)];
      crack.seam = {Vec2{300, 200.5}, {350, 210}, {400, 220}, {450.25, 230.0 + v}};
      for (std::size_t k = 0; k < 4; ++k) {
        crack.edges[2 * k] = crack.seam[k] + Vec2{0.5, -2.9};
        crack.edges[2 * k + 1] = crack.seam[k] - Vec2{0.5, -2.9};
      }
      vehicle.paint[static_cast<std::size_t>(v)] = {palette[2], 1};
    }
  }

  std::string text(std::string_view path) const { return folder.read(path).value_or("(missing)"); }

  const TablePaths paths{"seams.table", "cracks.table", "paint.table"};
  const TemporaryFolder place;
  WritableFolder folder;
  EditedVehicle vehicle;
};

TEST_F(TableWriter, ASavedVehicleReadsBackAndASecondSaveReplacesItsRows) {
  ASSERT_TRUE(save_rows(folder, paths, vehicle));
  EXPECT_EQ(text(paths.paint),
            "// a table\n\tcase \"g1_grader\": old\n\tcase \"g2_tipper\":  return "
            "[[0,122,230,1],[0,122,230,1],[0,122,230,1],[0,122,230,1],[0,122,230,1],[0,122,230,1],0,0];\n\n\t//jepa\n");
  EXPECT_THAT(text(paths.seams), HasSubstr("var mm = [[[300,200.5],[350,210],[400,220],[450.25,230]],"));

  vehicle.damage[4].seam[0] = {310, 201};
  ASSERT_TRUE(save_rows(folder, paths, vehicle));
  const WeldingTables tables(text(paths.seams), text(paths.cracks), text(paths.paint));
  EXPECT_EQ(tables.damaged, "seams g1_grader, cracks g1_grader, paint g1_grader")
      << "the old rows do not read, the new ones do";
  EXPECT_EQ(tables.damage("g2_tipper")[4].seam[0], (Vec2{310, 201}));
  EXPECT_EQ(tables.damage("g2_tipper")[5].seam[3], (Vec2{450.25, 235}));
  EXPECT_EQ(tables.damage("g2_tipper")[0].edges[1], (Vec2{299.5, 203.4}));
  EXPECT_EQ(tables.paint("g2_tipper")->at(3).colour, palette[2]);
  EXPECT_EQ(std::ranges::count(text(paths.cracks), '\n'), 5) << "one row, one empty line, once";
}

TEST_F(TableWriter, NothingIsWrittenWhenATableCannotTakeTheRow) {
  const std::string before = text(paths.seams);
  struct Case {
    std::function<void()> spoil;
    std::string_view said;
  };
  const Case cases[] = {
      {[&] { EXPECT_TRUE(folder.remove(paths.paint)); }, "paint.table cannot be read"},
      {[&] { EXPECT_TRUE(folder.write(paths.paint, "no rows\n")); }, "paint.table has neither a row for g2_tipper"},
      {[&] {
         int creates = 0;
         folder.fail_at = [creates](auto step) mutable {
           return step == WritableFolder::WriteStep::create && ++creates == 2;
         };
       },
       "cracks.table was not written"},
  };
  for (const auto& [spoil, said] : cases) {
    spoil();
    const SaveResult saved = save_rows(folder, paths, vehicle);
    EXPECT_FALSE(saved);
    EXPECT_THAT(saved.error, HasSubstr(said));
    EXPECT_EQ(text(paths.seams), before) << said;
    EXPECT_EQ(text(paths.cracks), before) << said;
    folder.fail_at = {};
    EXPECT_TRUE(folder.write(paths.paint, before));
  }
}

}  // namespace
}  // namespace wf::welding

namespace wf::welding {
namespace {

TEST(WeldingCrack, SamplesStandEvery20PxAndSidesWithoutLengthOrWidthHaveNoPieces) {
  struct Case {
    std::array<Vec2, 4> seam;
    std::size_t samples;
  };
  const Case cases[] = {
      {{Vec2{281, 185}, {387, 181}, {504, 182}, {646, 173}}, 20},  // 106.1, 117.0 and 142.3 px
      {{Vec2{0, 0}, {40, 0}, {70, 0}, {110, 0}}, 6},               // whole multiples of 20 get no more
      {{Vec2{5, 5}, {5, 5}, {5, 5}, {5, 5}}, 0},
  };
  for (const auto& [seam, count] : cases) EXPECT_EQ(seam_samples(seam).size(), count);

  Random random(1);
  DamageVariant flat;
  flat.seam = {Vec2{300, 200}, {300, 200}, {300, 200}, {300, 200}};
  flat.edges.fill({300, 200});
  EXPECT_TRUE(crack_pieces(flat, 40, random).empty()) << "a crack without length draws no pieces";

  DamageVariant upright;
  upright.seam = {Vec2{300, 200}, {300, 260}, {360, 262}, {420, 262}};
  upright.edges = {Vec2{298, 200}, {302, 200}, {302, 260}, {298, 260}, {360, 257}, {360, 267}, {420, 260}, {420, 264}};
  for (const CrackPiece& piece : crack_pieces(upright, 40, random)) {
    EXPECT_TRUE(std::isfinite(piece.at.x) && std::isfinite(piece.at.y));
    EXPECT_FALSE(piece.at.y < 259 && (nearly(piece.at.x, 298) || nearly(piece.at.x, 302)))
        << "the upright sides are cut away whole";
    EXPECT_GT(piece.right, piece.left);
  }
  for (const auto& quad : crack_quads(upright))
    EXPECT_GT(std::abs(quad[0].x - quad[3].x) + std::abs(quad[0].y - quad[3].y), 0) << "each quad runs bank to bank";
}

}  // namespace
}  // namespace wf::welding
