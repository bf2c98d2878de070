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
#include "support/gameplay.hpp"

namespace wf {
namespace {

struct Boat {
  const char* name;
  Vec2 tank;        ///< where the fuelling's nozzle goes, in its room; none for a boat that is never fuelled
  int pieces;       ///< of the single puzzle
  int doubles = 0;  ///< of the double puzzle

  std::string key() const { return std::string(name).substr(0, std::string_view(name).find('_')); }
  bool fuelled() const { return tank != Vec2{}; }
  friend std::ostream& operator<<(std::ostream& out, const Boat& boat) { return out << boat.name; }
};

const Boat boats[] = {
    {"g1_hydrographic_ship", {429, 554}, 3},
    {"g2_diving_boat", {407, 525}, 4},
    {"g3_stacker_ship", {385, 525}, 5, 3},
    {"g4_red_barge", {484, 552}, 4, 2},
    {"g5_crane_ship", {364, 533}, 3},
    {"g6_yellow_barge", {491, 556}, 5, 2},
    {"g7_blue_barge", {423, 517}, 4, 2},
    {"g8_dredger", {365, 543}, 7, 3},
    {"g9_cantilever_ship", {255, 531}, 6, 3},
    {"g10_container_ship", {429, 545}, 5},
    {"g11_ship_carrier", {258, 516}, 5},
    {"g12_ferry", {294, 507}, 5, 2},
    {"g13_backhoe_dredger", {438, 555}, 2, 3},
    {"g15_sheerleg_barge", {439, 545}, 4, 3},
    {"g20_garbage_collector", {183, 520}, 4},
    {"g21_split_barge", {173, 484}, 6, 3},
    {"g29_cable_layer", {312, 519}, 6},
    {"g31_bathyscaphe", {414, 540}, 6},
    {"g34_cablecrane", {219, 536}, 6},
    {"g36_pumpingship", {229, 530}, 6},
    {"g38_submarine", {351, 544}, 5},
    {"g39_ship_piling", {226, 541}, 5, 2},
    {"g50_boat", {293, 535}, 6},
    {"g52_selfpropelled_pontoon", {242, 454}, 6},
    {"g53_drilling_ship", {571, 546}, 6},
    {"g98_icebreaker", {427, 563}, 5},
    {"g73_gravel_barge", {}, 0, 2},  // only ever the back boat of the double puzzle
};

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

std::string read_text(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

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
  if (boat.fuelled()) {
    const Sprite twin = skeleton(boat.key() + "_dock_1.json");
    EXPECT_EQ(Figure(twin).animations(), figure.animations());
  }
}

TEST_P(IslandBoat, ItsTankCapRidesWhereTheNozzleGoes) {
  if (!boat.fuelled()) GTEST_SKIP() << "never fuelled";
  const Vec2 place = cap_place(boat.tank);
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
  EXPECT_EQ(vehicle.value("pieces", nlohmann::json::array()).size(), boat.pieces);
  EXPECT_EQ(vehicle.value("double", nlohmann::json::array()).size(), boat.doubles);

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

INSTANTIATE_TEST_SUITE_P(All, IslandBoat, testing::ValuesIn(boats),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wf
