/*
 * Checks the welding tables of the game against their own rules and against the vehicles' rigs,
 * and then the code that reads, rewrites and draws them. A vehicle has six cracks, each with a
 * seam of four points and eight bank corners, two to a seam point; its paint gives each crack a
 * colour and a combination of bulbs. The first tests walk through the real vehicles, the later
 * ones use small tables written in place. TableWriter saves an edited vehicle to temporary files
 * and parses them again, and the last test feeds awkward shapes to the crack geometry.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <sstream>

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

  // Counted so that the test cannot pass merely because no vehicle has paint.
  int painted = 0;
  for (const auto& vehicle : game.world().state<RailwayVehicles>().entries()) {
    SCOPED_TRACE(vehicle.name);
    if (const auto paint = tables.paint(vehicle.name)) {
      ++painted;
      EXPECT_TRUE(tables.has_damage_row(vehicle.name));
      for (const PaintEntry& entry : *paint) {
        const auto offered = color_combination(entry.combination);
        // With no matching bulb the crack could not be won, and with two the answer would not be
        // unique.
        EXPECT_EQ(std::ranges::count(offered, entry.colour), 1) << "one bulb, and only one, is the true colour";
      }
    }
    // A vehicle without a row of its own is given the lender's cracks, which are checked under the
    // lender's name.
    if (!tables.has_damage_row(vehicle.name)) continue;
    for (const DamageVariant& crack : tables.damage(vehicle.name)) {
      double length = 0;
      for (std::size_t k = 0; k < 4; ++k) {
        // For banks (300.5, 197.6) and (299.5, 203.4) the middle is (300, 200.5). Numbers in the
        // tables are rounded to two decimals, which can part middle and seam by 0.01 each way, or
        // about 0.014 in all, so 0.02 is allowed.
        const Vec2 middle = (crack.edges[2 * k] + crack.edges[2 * k + 1]) / 2;
        EXPECT_NEAR(distance(middle, crack.seam[k]), 0, 0.02) << "the banks lie either side of the seam";
        EXPECT_TRUE(crack.seam[k].x >= 180 && crack.seam[k].x <= 800 && crack.seam[k].y >= 132 &&
                    crack.seam[k].y <= 448);
        // Adds up the three stretches between the four points; the first point has none before it.
        if (k > 0) length += distance(crack.seam[k - 1], crack.seam[k]);
      }
      EXPECT_TRUE(length >= 98 && length <= 392) << length;
      // Corners two apart belong to neighbouring seam points, so this compares six pairs, from 0
      // with 2 up to 5 with 7.
      for (std::size_t corner = 0; corner + 2 < 8; ++corner)
        EXPECT_GT(std::abs(crack.edges[corner + 2].x - crack.edges[corner].x), 0) << "no side of a crack is upright";
    }
  }
  EXPECT_GT(painted, 0);
}

/// "x y, x y, ..." from where the vehicle stands in the welding room.
std::vector<Vec2> drawn_points(std::string_view text) {
  std::vector<Vec2> points;
  std::istringstream pairs{std::string(text)};
  // Each piece between commas gives one point, moved by (512, 288) into room coordinates: "-212
  // -87.5" becomes (300, 200.5). An empty text gives no points.
  for (std::string pair; std::getline(pairs, pair, ',');) {
    std::istringstream numbers(pair);
    Vec2 point;
    numbers >> point.x >> point.y;
    points.push_back(point + Vec2{512, 288});
  }
  return points;
}

TEST(WeldingTables, SayWhatEachVehiclesRigSays) {
  Driver game;
  const WeldingTables& tables = game.world().state<WeldingTables>();
  const auto& vehicles = game.world().state<RailwayVehicles>().entries();
  // The lender is the vehicle whose rig has the weld.default number; its cracks are the yardstick
  // for every vehicle without its own.
  const auto lender =
      std::ranges::find_if(vehicles, [](const VehicleEntry& v) { return v.number("weld.default").has_value(); });
  ASSERT_NE(lender, vehicles.end()) << "some vehicle lends its cracks to those without";
  const DamageRow lent = tables.damage(lender->name);
  // A name that belongs to no vehicle has no paint but still gets the lent cracks, so damage can
  // be asked for any name.
  for (const std::string_view nobody : {"", "g0_nothing"}) {
    EXPECT_FALSE(tables.paint(nobody));
    EXPECT_EQ(tables.damage(nobody)[1].seam, lent[1].seam);
  }
  for (const VehicleEntry& vehicle : vehicles) {
    SCOPED_TRACE(vehicle.name);
    // Any fact under "weld." is enough to require a row in the cracks table, even one that only
    // says "default".
    const bool has_weld =
        std::ranges::any_of(vehicle.facts, [](const auto& fact) { return fact.first.starts_with("weld."); });
    EXPECT_EQ(tables.has_damage_row(vehicle.name), has_weld);
    EXPECT_EQ(tables.paint(vehicle.name).has_value(), vehicle.text("weld.paint").has_value())
        << "the router welds a vehicle with paint in its rig, and the stage paints it from the table";
    // One crack is compared as a sample of the whole lent row.
    if (!has_weld || vehicle.text("weld.cracks") == "default") {
      EXPECT_EQ(tables.damage(vehicle.name)[4].edges, lent[4].edges);
    }
    const DamageRow cracks = tables.damage(vehicle.name);
    for (std::size_t v = 0; v < variants; ++v) {
      const std::string drawn = fmt::format("weld.drawn.{}.", v);
      const auto seam = vehicle.text(drawn + "seam");
      const auto banks = vehicle.text(drawn + "banks");
      // Only a crack drawn by hand in both seam and banks has something to be compared with; the
      // others are passed over.
      if (!seam || !banks) continue;
      // The points must agree in number and order. The small tolerance absorbs the rounding of the
      // sum in drawn_points.
      const auto same = [](const std::vector<Vec2>& drawn_ones, const auto& baked) {
        return drawn_ones.size() == baked.size() &&
               std::ranges::equal(drawn_ones, baked, [](Vec2 a, Vec2 b) { return distance(a, b) < 0.001; });
      };
      EXPECT_TRUE(same(drawn_points(*seam), cracks[v].seam)) << "the seam of crack " << v << " is drawn by hand";
      EXPECT_TRUE(same(drawn_points(*banks), cracks[v].edges)) << "the banks of crack " << v << " are drawn by hand";
    }
  }
}

TEST(WeldingTables, ACrackWeldedUnderABannerAtTheBottomLiesWithinTheTorchsReach) {
  // Under a banner at the bottom the torch is held 250 px above the bottom of a wide screen, and welds 30 px round it.
  constexpr double lowest = 576 - 250 + 30;
  Driver game;
  World& world = game.world();
  const WeldingTables& tables = world.state<WeldingTables>();
  int welded_there = 0;
  for (const int building : railway_buildings()) {
    // Banner stages count from 1 and the vehicles' from 0, hence the stage - 1 below. With a stage
    // count of 5 this visits stages 1 to 4 and vehicles 0 to 3.
    for (int stage = 1; stage < stage_count(building); ++stage) {
      if (get_banner_pos(world, rm_game_welding, building, stage) != BannerPos::bottom_left) continue;
      const std::string vehicle(stage_vehicle(building, stage - 1, rm_game_welding));
      if (!tables.paint(vehicle)) continue;
      ++welded_there;
      // The rig itself must carry the mark that this vehicle is welded under a banner, besides its
      // cracks lying at 356 or higher on the screen.
      EXPECT_TRUE(railway_vehicle(world, vehicle)->number("weld.under_banner"))
          << vehicle << " keeps its cracks higher";
      for (const DamageVariant& crack : tables.damage(vehicle))
        for (const Vec2 point : crack.seam) EXPECT_LE(point.y, lowest) << vehicle;
    }
  }
  // Without one such stage the loops would have checked nothing.
  EXPECT_GT(welded_there, 0);
}

TEST(WeldingTables, AKeyWhoseLineLacksTheColonOfItsRowIsNotedAsDamaged) {
  // Each text names the key but has no colon straight after it. The key is then reported once for
  // each table, in the order seams, cracks, paint, and no row is made from it.
  const WeldingTables tables("\tcase \"g91_sample\" var mm = [];\n\t//jepa\n", "\tcase \"g91_sample\"\n",
                             "\tcase \"g91_sample\" return [];\n");
  EXPECT_EQ(tables.damaged, "seams g91_sample, cracks g91_sample, paint g91_sample");
  EXPECT_FALSE(tables.paint("g91_sample"));
  EXPECT_FALSE(tables.has_damage_row("g91_sample"));
}

TEST(WeldingTables, ARowWithoutACombinationOffersTheFirst) {
  const WeldingTables tables("", "",
                             "\tcase \"g90_tester\":  return [[1,2,3],[1,2,3,4],[1,2,3],[1,2,3],[1,2,3],[1,2,3]];");
  const auto row = tables.paint("g90_tester");
  ASSERT_TRUE(row);
  EXPECT_EQ((*row)[0].combination, 0);
  EXPECT_EQ((*row)[1].combination, 4);
  EXPECT_EQ((*row)[1].colour, (Colour{1, 2, 3}));
  // A number without a combination of its own gives the first one instead of failing.
  EXPECT_EQ(color_combination(9), color_combination(0));
}

TEST(WeldingTables, RowLinesAreFoundWholeAndInsertedBeforeTheMarker) {
  // One key is the beginning of the other and the longer one stands first, so a search that
  // ignored the closing quote would find the wrong line.
  const std::string table = "head\n\t\tcase \"g90_tester_long\": 1\n\tcase \"g90_tester\": 2\n\t//jepa\n";
  struct Case {
    std::string_view key;
    std::string_view expected;
  };
  // A known key has its whole line replaced, indentation included. An unknown one goes in before
  // the marker, followed by an empty line.
  const Case cases[] = {
      {"g90_tester", "head\n\t\tcase \"g90_tester_long\": 1\nROW\n\t//jepa\n"},
      {"g90_tester_long", "head\nROW\n\tcase \"g90_tester\": 2\n\t//jepa\n"},
      {"g91_sample", "head\n\t\tcase \"g90_tester_long\": 1\n\tcase \"g90_tester\": 2\nROW\n\n\t//jepa\n"},
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(table_file::with_row(table, key, "ROW"), expected) << key;
  // With neither the row nor the marker there is no place for the row, and the caller gets nothing
  // rather than a guess.
  EXPECT_EQ(table_file::with_row("no rows here\n", "g90_tester", "ROW"), std::nullopt);
  // What comes back is the text after the colon, with its leading space.
  EXPECT_EQ(table_file::find_row(table, "g90_tester"), " 2");

  // Two decimals at most, with trailing zeros dropped: 7.999 rounds to 8.00 and is written as "8".
  for (const auto& [value, text] : {std::pair{290.9, "290.9"}, {12.0, "12"}, {-3.456, "-3.46"}, {7.999, "8"}})
    EXPECT_EQ(table_file::number_text(value), text);
  // Unclosed brackets, a missing value, a missing comma and plain text are all refused, whereas
  // text after a complete list is ignored.
  for (const char* broken : {"[1,2", "[1,,2]", "[1 2]", "x", "[[1],2"})
    EXPECT_FALSE(table_file::list_at(broken)) << broken;
  EXPECT_EQ(table_file::list_at("[[1, 2],[3.5,-4]]; tail")->flat(), (std::vector<double>{1, 2, 3.5, -4}));
}

// Three small tables and one vehicle to save into them. The row already there says "old", which is
// no list, so it shows both that a save keeps foreign rows and that damaged ones are reported.
class TableWriter : public testing::Test {
 protected:
  TableWriter() : folder(place.path()) {
    for (const auto path : {paths.seams, paths.cracks, paths.paint})
      EXPECT_TRUE(folder.write(path, "// a table\n\tcase \"g90_tester\": old\n\t//jepa\n"));
    vehicle.key = "g91_sample";
    for (int v = 0; v < variants; ++v) {
      auto& crack = vehicle.damage[static_cast<std::size_t>(v)];
      // Adding v to the last y makes the six cracks differ, so a mix-up of rows would show: crack
      // 5 ends at 235.
      crack.seam = {Vec2{300, 200.5}, {350, 210}, {400, 220}, {450.25, 230.0 + v}};
      for (std::size_t k = 0; k < 4; ++k) {
        // The two banks get opposite offsets, which keeps the seam point exactly midway between
        // them.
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
            "// a table\n\tcase \"g90_tester\": old\n\tcase \"g91_sample\":  return "
            "[[0,122,230,1],[0,122,230,1],[0,122,230,1],[0,122,230,1],[0,122,230,1],[0,122,230,1],0,0];\n\n\t//jepa\n");
  EXPECT_THAT(text(paths.seams), HasSubstr("var mm = [[[300,200.5],[350,210],[400,220],[450.25,230]],"));

  // A changed point tells the second save from the first when the tables are read back.
  vehicle.damage[4].seam[0] = {310, 201};
  ASSERT_TRUE(save_rows(folder, paths, vehicle));
  const WeldingTables tables(text(paths.seams), text(paths.cracks), text(paths.paint));
  EXPECT_EQ(tables.damaged, "seams g90_tester, cracks g90_tester, paint g90_tester")
      << "the old rows do not read, the new ones do";
  EXPECT_EQ(tables.damage("g91_sample")[4].seam[0], (Vec2{310, 201}));
  EXPECT_EQ(tables.damage("g91_sample")[5].seam[3], (Vec2{450.25, 235}));
  // This is seam point (300, 200.5) less (0.5, -2.9).
  EXPECT_EQ(tables.damage("g91_sample")[0].edges[1], (Vec2{299.5, 203.4}));
  EXPECT_EQ(tables.paint("g91_sample")->at(3).colour, palette[2]);
  // Heading, old row, new row, empty line and marker make five. Had the second save inserted
  // instead of replaced, there would be seven.
  EXPECT_EQ(std::ranges::count(text(paths.cracks), '\n'), 5) << "one row, one empty line, once";
}

TEST_F(TableWriter, NothingIsWrittenWhenATableCannotTakeTheRow) {
  // The fixture writes the same text to all three tables, so this one copy serves to compare the
  // cracks and to restore the paint as well.
  const std::string before = text(paths.seams);
  struct Case {
    std::function<void()> spoil;
    std::string_view said;
  };
  const Case cases[] = {
      {[&] { EXPECT_TRUE(folder.remove(paths.paint)); }, "paint.table cannot be read"},
      {[&] { EXPECT_TRUE(folder.write(paths.paint, "no rows\n")); }, "paint.table has neither a row for g91_sample"},
      {[&] {
         // The counter is captured by value in a mutable lambda, because the hook outlives this
         // function. Only create steps are counted, and the second one fails, at the cracks table;
         // the seams must still hold their old text then.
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
    // The hook is removed before the paint table is restored, so that each case starts from the
    // same files.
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
  // Each stretch gives its length divided by 20, rounded up: 6 + 6 + 8 make 20 in the first case,
  // and 2 + 2 + 2 make 6 in the second. A stretch without length gives none.
  const Case cases[] = {
      {{Vec2{281, 185}, {387, 181}, {504, 182}, {646, 173}}, 20},  // 106.1, 117.0 and 142.3 px
      {{Vec2{0, 0}, {40, 0}, {70, 0}, {110, 0}}, 6},               // whole multiples of 20 get no more
      {{Vec2{5, 5}, {5, 5}, {5, 5}, {5, 5}}, 0},
  };
  for (const auto& [seam, count] : cases) EXPECT_EQ(seam_samples(seam).size(), count);

  // A fixed seed makes the pieces the same on every run.
  Random random(1);
  DamageVariant flat;
  flat.seam = {Vec2{300, 200}, {300, 200}, {300, 200}, {300, 200}};
  flat.edges.fill({300, 200});
  EXPECT_TRUE(crack_pieces(flat, 40, random).empty()) << "a crack without length draws no pieces";

  DamageVariant upright;
  // Only the first stretch is upright, with sides at x 298 and 302 from y 200 to 260; the rest
  // must still give usable pieces.
  upright.seam = {Vec2{300, 200}, {300, 260}, {360, 262}, {420, 262}};
  upright.edges = {Vec2{298, 200}, {302, 200}, {302, 260}, {298, 260}, {360, 257}, {360, 267}, {420, 260}, {420, 264}};
  for (const CrackPiece& piece : crack_pieces(upright, 40, random)) {
    // A slope taken over no width would divide by zero and show up here as an infinity or a NaN.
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
