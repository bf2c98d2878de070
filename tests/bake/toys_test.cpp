/*
 * Checks toy vehicles at three stages: a model painted directly, a toy file baked in a Studio, and
 * the town vehicles that ship. The first two use small models made of balls, while the last reads
 * finished skeletons.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bake/pipeline/files.hpp"
#include "bake/studio.hpp"
#include "bake/toys/painter.hpp"

namespace wf::bake::toys {
namespace {

// All four tones are alike, so a pixel shows its part's colour whichever tone it gets.
constexpr Tones flat(std::uint32_t colour) { return {colour, colour, colour, colour}; }

// A single core point in the x-z plane, with radius, half width and rounding all equal, makes a
// sphere.
Part ball(Vec3 centre, double radius, std::uint32_t colour) {
  return {{.core = {{centre.x, centre.z}}, .radius = radius, .y = centre.y, .half_width = radius, .rounding = radius},
          flat(colour)};
}

TEST(Toys, TheNosePointsAlongTheHeadingOnTheScreen) {
  for (const double heading : {0, 30, 90, 135, 200, 270}) {
    // Only the direction counts, so the length is divided out: heading 90 must give (0, -1), up
    // the screen.
    const Point nose = View(heading).to_screen({24, 0, 0});
    EXPECT_NEAR(nose.x / length(nose), std::cos(radians(heading)), 1e-9) << heading;
    EXPECT_NEAR(nose.y / length(nose), -std::sin(radians(heading)), 1e-9) << heading;
  }
}

TEST(Toys, WhatLiesSouthHidesWhatLiesNorth) {
  constexpr std::uint32_t nose = 0xFF0000, tail = 0x0000FF;
  // The centres are 8 apart and the radius is 8, so both balls cover the middle. At heading 90 the
  // nose points north, which leaves the tail in front.
  const Model model{.parts = {ball({4, 0, 8}, 8, nose), ball({-4, 0, 8}, 8, tail)}};
  for (const auto& [heading, seen] : {std::pair{90, tail}, {270, nose}}) {
    const View view(heading);
    EXPECT_EQ(colour_at(paint_toy(model, view), view.to_screen({0, 0, 8})) & 0xFFFFFF, seen) << heading;
  }
}

TEST_F(Studio, AToyTakesTheHouseHuesAndAFaultyPartIsBlamedByItsLine) {
  put("transport/toy_parts.json", "{}");
  put("transport/toy_hues.css", "");
  const auto model = [&](const std::string& part) {
    put("car.toy.json", R"({"assets": ["car.json"], "parts": {)"
                        "\n\"cab\": " +
                            part + "}}");
  };
  for (const char* part : {R"({"ball": [0, 4, 4], "hue": "mauve"})", R"({"ball": [0, 4], "hue": "sun"})",
                           R"({"ball": [0, 4, 4], "hue": "sun", "miror": true})", R"({"use": "wing", "at": [0, 0]})"}) {
    model(part);
    EXPECT_THAT(run().errors, testing::ElementsAre(testing::StartsWith("art/car.toy.json:2:"))) << part;
  }
  // toy_hues.css is empty here, so teal has to come from house.css.
  model(R"({"ball": [0, 4, 4], "hue": "teal"})");
  bake_soundly();
  EXPECT_THAT(skeleton("car.json").pictures.front().image.pixels, testing::Contains(teal));
}

TEST(Toys, EachTownVehicleTurnsFullCircleAtItsSize) {
  for (const char* file : {"g5_dumper/isometry/dumper", "g9_flatbed_truck/isometry/truck",
                           "g14_aerial_platform/isometry/aerial", "g26_concrete_pump/isometry/concrete_pump",
                           "g41_roof_crane/isometry/roof_crane", "g45_mini_lift/isometry/mini_lift"}) {
    SCOPED_TRACE(file);
    // The += binds last, so .json is added to the whole path.
    const auto skeleton =
        nlohmann::json::parse(read_file(Path(WHEELFORD_ASSETS) / "transport" / file += ".json").value());
    const auto& turning = skeleton["animations"][0];
    EXPECT_EQ(turning["name"], "0-360pl");
    EXPECT_EQ(turning["frames"], 360);
    // 72 pictures are one for every 5 degrees of the turn.
    EXPECT_GE(skeleton["pictures"].size(), 72);
    const auto& facing_right = skeleton["pictures"][0];
    // The outline and the shadow reach a little beyond the nose.
    EXPECT_NEAR(facing_right["rect"][2].get<double>() - facing_right["origin"][0].get<double>(), 28, 4);
  }
}

}  // namespace
}  // namespace wf::bake::toys
