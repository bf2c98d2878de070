// Every island boat keeps one geometry, which the dock puzzles, the fuelling and the wash take for granted: the boat
// floats with its waterline at y 290 about the dock's middle, stays inside the dock's box, and carries its tank cap
// where the fuelling puts the nozzle. These tests hold each baked boat, and its rig's puzzle pieces, to it.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/art/loading.hpp"
#include "core/art/measuring.hpp"
#include "core/vehicles/boats.hpp"
#include "support/gameplay.hpp"

namespace wf {
namespace {

std::string read_text(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// A boat of the list.
struct Boat {
  std::string name;

  std::string key() const { return boat_key(name); }
  friend std::ostream& operator<<(std::ostream& out, const Boat& boat) { return out << boat.name; }
};

std::vector<Boat> listed_boats() {
  const auto names = nlohmann::json::parse(read_text(WHEELFORD_CONTENT "/data/vehicles/boats.json"));
  std::vector<Boat> boats;
  for (const std::string name : names) boats.push_back({name});
  return boats;
}

// The dock's box about its middle, with the boat afloat.
// The long hull's raised bow, its outline included, reaches 8 px past the bow's line.
constexpr double stern_limit = -400, bow_limit = 300 + 8, top_limit = -190;
constexpr double waterline = 290, deepest_keel = 330;
constexpr double lift = 90;  // how much higher the raised lift holds the boat

// The fuelling draws the boat at (450, 308), at nine tenths of its size.
Vec2 cap_place(Vec2 tank) { return (tank - Vec2{450, 308}) / 0.9; }

/// Each animation's length, and where the boat's root stands at its first and last frames.
struct Motion {
  const char* name;
  int frames;
  Vec2 from, to;
};
const Motion motions[] = {
    {"dock_idle_4", 60, {0, -lift}, {0, -lift}}, {"dock_liftdown", 45, {0, -lift}, {0, 0}},
    {"dock_liftdown_1", 45, {0, -lift}, {0, 0}}, {"dock_swimout_1", 90, {0, 0}, {1500, 0}},
    {"dock_swimout_2", 90, {0, 0}, {1500, 0}},   {"dock_swimin_2", 90, {-1500, 0}, {0, 0}},
    {"dock_liftup_1", 45, {0, 0}, {0, -lift}},   {"dock_idle_5", 60, {0, -lift}, {0, -lift}},
    {"dock_swimin_3", 90, {-1500, 0}, {0, 0}},   {"dock_idle_3", 90, {0, 0}, {0, 0}},
    {"dock_swimout_3", 90, {0, 0}, {1500, 0}},   {"parad_swim", 60, {0, 0}, {0, 0}},
};
constexpr double bob = 5;  // the rise and fall on the water that any moment may add

class IslandBoat : public testing::TestWithParam<Boat> {
 protected:
  ~IslandBoat() override { EXPECT_THAT(host.names(Happening::Type::missing), testing::IsEmpty()); }

  Sprite skeleton(std::string_view file) {
    return loadSprite(world, fmt::format("island_game/boats/animation/{}/{}", boat.key(), file));
  }
  std::string source(std::string_view file) const {
    return read_text(fmt::format("{}/art/island_game/boats/{}/{}", WHEELFORD_CONTENT, boat.name, file));
  }

  const Boat& boat = GetParam();
  HeadlessPlatform host;
  World world{host.platform(), Rendering::never};
  const Sprite dock = skeleton(boat.key() + "_dock_2.json");
  /// Where the fuelling's nozzle goes, in its room, as the boat's rig gives it; none for a boat that is never fuelled.
  const std::optional<Vec2> tank = [this]() -> std::optional<Vec2> {
    const VehicleEntry* own = island_boat(world, boat.name);
    return own ? own->point("island.tank.at") : std::nullopt;
  }();
};

TEST_P(IslandBoat, StaysInTheDockAndFloatsOnItsWaterline) {
  // As the puzzle measures it: raised on the lift, counting pixels that are more than a quarter opaque.
  const Rect raised = get_anim_dim(dock, "dock_idle_4", 60);
  EXPECT_GE(raised.left, stern_limit);
  EXPECT_LE(raised.right, bow_limit);
  EXPECT_GE(raised.top + lift, top_limit);
  EXPECT_GT(raised.bottom + lift, waterline + 10) << "the keel must reach down into the water";
  EXPECT_LE(raised.bottom + lift, deepest_keel);

  const Figure rest(dock, rest_pose);
  const auto stern = rest.bone("border_left");
  ASSERT_TRUE(stern);
  EXPECT_NEAR(stern->pos.y, waterline, 2);
  EXPECT_GE(stern->pos.x, stern_limit);
  EXPECT_LE(stern->pos.x, raised.left + 30) << "the marker stands at the stern's far left";
}

TEST_P(IslandBoat, PlaysEveryDockMotionAndEndsWhereTheRoomsExpect) {
  Figure figure(dock);
  EXPECT_EQ(figure.animation(), "dock_idle_4");
  // The shared motions blink the captain's eyes, fly the flag and leave foam at the stern by these names.
  const std::vector<std::string_view> lively{"captain_head", "captain_eyes", "flag", "wake_1", "wake_2"};
  EXPECT_THAT(figure.bones(), testing::IsSupersetOf(lively));
  for (const auto& [name, frames, from, to] : motions) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(figure.play(name));
    EXPECT_EQ(figure.frame_count(), frames);
    EXPECT_LE(distance(figure.bone("root")->pos, from), bob);
    // A swim gets there as its last frame wraps, one frame's travel after the last frame shown.
    figure.hold_last_frame();
    EXPECT_LE(distance(figure.bone("root")->pos, to), bob + distance(from, to) / 30);
  }
  if (tank) {
    const Sprite twin = skeleton(boat.key() + "_dock_1.json");
    EXPECT_EQ(Figure(twin).animations(), figure.animations());
  }
}

TEST_P(IslandBoat, ItsTankCapRidesWhereTheNozzleGoes) {
  if (!tank) GTEST_SKIP() << "never fuelled";
  const Vec2 place = cap_place(*tank);
  EXPECT_LE(distance(Figure(dock, rest_pose).bone("tank_cap")->pos, place), 1.5);

  const Sprite cap = skeleton("kruishka.json");
  const std::vector<std::string_view> tinted{"color_k1", "color_k2"};
  EXPECT_THAT(Figure(cap, rest_pose).slots(), testing::IsSupersetOf(tinted));
  EXPECT_LE(distance(get_anim_dim(cap, rest_pose, 60).centre(), place), 2);

  for (const char* name : {"dock_swimin_3", "dock_idle_3", "dock_swimout_3"}) {
    Figure boat_moving(dock, name), cap_moving(cap, name);
    ASSERT_EQ(cap_moving.animation(), name);
    ASSERT_EQ(cap_moving.frame_count(), boat_moving.frame_count()) << name;
    for (int frame = 0; frame < boat_moving.frame_count(); frame += 7) {
      boat_moving.frame = cap_moving.frame = frame;
      const Placement hull = *boat_moving.bone("root"), lid = *cap_moving.bone("root");
      EXPECT_LE(distance(hull.pos, lid.pos), 0.5) << name << " at " << frame;
      EXPECT_NEAR(hull.angle, lid.angle, 0.05) << name << " at " << frame;
    }
  }
}

TEST_P(IslandBoat, ItsPuzzlePiecesAreGroupsOfItsDrawing) {
  const auto rig = nlohmann::json::parse(source("boat.rig.json"), nullptr, true, true);
  const auto& vehicle = rig.at(0).at("vehicle");
  EXPECT_EQ(vehicle.at("folder"), "island_game/boats/puzzle/" + boat.key());
  // The bake cuts every row of each list into a piece of the manifest.
  for (const auto& [list, suffix] : {std::pair{"pieces", ""}, std::pair{"double", "_double"}}) {
    const auto rows = vehicle.value(list, nlohmann::json::array());
    const auto manifest =
        world.platform().assets.read(fmt::format("island_game/boats/puzzle/{}{}/vehicle.json", boat.key(), suffix));
    ASSERT_EQ(manifest.has_value(), !rows.empty()) << list;
    if (manifest) {
      EXPECT_EQ(read_vehicle_manifest(*manifest).puzzle.size(), rows.size()) << list;
    }
  }

  const std::string drawing = source("boat.svg");
  for (const char* list : {"pieces", "double"}) {
    for (const auto& piece : vehicle.value(list, nlohmann::json::array())) {
      std::istringstream groups(piece.at("groups").get<std::string>());
      for (std::string group; groups >> group;) {
        EXPECT_NE(drawing.find(fmt::format("<g id=\"{}\"", group)), std::string::npos) << list << ": " << group;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, IslandBoat, testing::ValuesIn(listed_boats()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace wf
