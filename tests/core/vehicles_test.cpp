/*
 * Writes a small pack of vehicles to a temporary folder, loads it as a catalogue and checks what
 * can be looked up. A list file names the vehicles and each has its own manifest. One manifest
 * here is whole, one is absent and one has a value of the wrong type. A last test hands texts
 * straight to the manifest reader, which throws where the catalogue reports and carries on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/vehicles/catalogue.hpp"
#include "platform/files/files.hpp"
#include "platform/files/temporary_folder.hpp"
#include "platform/headless/headless_platform.hpp"

namespace wf {
namespace {

// The values differ from one another where a mix-up could hide, as in rust, polish and fresh. Each
// entry under games is later looked up by the game's name and its own joined with a dot, such as
// fuel.cap.
constexpr std::string_view scraper = R"({
  "name": "g1_scraper", "animation": "transport/g1_scraper/garage.json",
  "contour": "transport/g1_scraper/contour.png", "collection": "transport/g1_scraper/collection.png",
  "puzzle": {"path": "transport/g1_scraper/parts/",
             "parts": [{"kind": 0, "at": [-120, 80], "depth": 0}, {"kind": 0, "at": [120, 80], "depth": 1}]},
  "repair": {"path": "transport/g1_scraper/repair/",
             "spots": [{"rust": [1, 2], "polish": [3, 4], "fresh": [5, 6], "paint": "#f4573f"}]},
  "markers": {"tank_cap": [40, -12]},
  "games": {"fuel": {"colour": "pink", "cap": [40, -12]}, "wash": {"laps": 2}}
})";

/// A pack's list of three vehicles, of which only the first is whole.
class PackCatalogue : public testing::Test {
 protected:
  PackCatalogue() {
    EXPECT_TRUE(folder.write("vehicles/pack.json", R"(["g1_scraper", "g2_sweeper", "g3_loader"])"));
    EXPECT_TRUE(folder.write("transport/g1_scraper/vehicle.json", scraper));
    EXPECT_TRUE(folder.write("transport/g3_loader/vehicle.json", R"({"name": "g3_loader", "animation": 7})"));
    // Built only now, and therefore held in an optional, because the catalogue reads its files
    // while it is constructed.
    catalogue.emplace(host.platform(), "vehicles/pack.json");
  }

  // The folder comes first because the two members after it are built from its path; it is also
  // destroyed after them.
  TemporaryFolder assets;
  WritableFolder folder{assets.path()};
  HeadlessPlatform host{{.assets = assets.path()}};
  std::optional<VehicleCatalogue> catalogue;
};

TEST_F(PackCatalogue, ReadsEachVehicleOfItsListByNameAndByType) {
  ASSERT_EQ(catalogue->size(), 3);
  // A type is the vehicle's place in the list, counted from 0, and the broken entries keep theirs:
  // g3_loader stays 2 although its manifest cannot be used. A type outside the list gives an entry
  // with an empty name.
  EXPECT_EQ(catalogue->type_of("g3_loader"), 2);
  EXPECT_EQ(catalogue->type_of("g5_dumper"), std::nullopt);
  EXPECT_EQ(catalogue->at(7).name, "");

  const VehicleEntry& entry = *catalogue->find("g1_scraper");
  EXPECT_EQ(entry.skeleton, "transport/g1_scraper/garage.json");
  ASSERT_EQ(entry.puzzle.size(), 2U);
  EXPECT_EQ(entry.puzzle[1].at, (Vec2{120, 80}));
  EXPECT_EQ(entry.puzzle[1].depth, 1);
  ASSERT_EQ(entry.repair.size(), 1U);
  EXPECT_EQ(entry.repair[0].fresh, (Vec2{5, 6}));
  EXPECT_EQ(entry.repair[0].paint, Colour::hex(0xf4573f));
  EXPECT_EQ(entry.markers.at("tank_cap"), (Vec2{40, -12}));
  EXPECT_EQ(entry.point("fuel.cap"), (Vec2{40, -12}));
  EXPECT_EQ(entry.text("fuel.colour"), "pink");
  EXPECT_EQ(entry.number("wash.laps"), 2);
  EXPECT_EQ(entry.point("fuel.colour"), std::nullopt) << "a fact of another type";
  EXPECT_EQ(entry.number("puzzle.lift"), std::nullopt);
}

TEST_F(PackCatalogue, AMissingOrDamagedManifestIsReportedAndLeavesTheNameAlone) {
  // Both problems were recorded while the fixture built the catalogue, in the order of the list. A
  // damaged manifest is reported in the same way as an absent one.
  EXPECT_THAT(host.names(Happening::Type::missing),
              testing::ElementsAre("transport/g2_sweeper/vehicle.json", "transport/g3_loader/vehicle.json"));
  for (const char* name : {"g2_sweeper", "g3_loader"}) {
    const VehicleEntry& entry = *catalogue->find(name);
    EXPECT_TRUE(entry.skeleton.empty() && entry.puzzle.empty() && entry.facts.empty()) << name;
  }
}

TEST(VehicleManifest, RefusesWhatItCannotRead) {
  // In turn: a manifest with nothing but a name, a list instead of an object, text that breaks
  // off, a colour of two digits, and a point of three numbers.
  for (const std::string_view text : {R"({"name": "g1"})", R"([1, 2])", "{", R"({"name": "g1", "animation": "a",
      "contour": "c", "collection": "c", "repair": {"path": "r/", "spots": [{"rust": [0, 0], "polish": [0, 0],
      "fresh": [0, 0], "paint": "#12"}]}})",
                                      R"({"name": "g1", "animation": "a", "contour": "c", "collection": "c",
      "games": {"fuel": {"cap": [1, 2, 3]}}})"}) {
    EXPECT_THROW(read_vehicle_manifest(text), std::runtime_error) << text;
  }
}

}  // namespace
}  // namespace wf
