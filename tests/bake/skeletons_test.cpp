/*
 * Bakes one small cart into a skeleton and checks the bones, tracks, pictures and manifest that
 * come out. The fixture draws the cart; a test hands JSON members to rigged, which writes the rig,
 * bakes it and loads the skeleton. Pose then sets an animation, frame and skin, and colour_at
 * samples a point of it. Points are counted from the cart group's origin, with y downwards and in
 * the skeleton's scale. Tests of a faulty rig write it with put and read the errors from run
 * instead.
 */
#include <nlohmann/json.hpp>

#include "bake/image/canvas.hpp"
#include "bake/studio.hpp"

namespace wf::bake {
namespace {

using testing::ElementsAre;

class Skeletons : public Studio {
 protected:
  Skeletons() {
    draw("kit/wheel.svg", R"(<g id="wheel" data-pivot="0 0"><circle class="plum-base" r="20"/></g>)");
    // Seen from the cart's origin, the hull spans -100 to 100 by -40 to 40, the arm's bar 40 to
    // 100 by -50 to -40, and the hidden spark 90 to 100 by -60 to -50. The wheel's centre is (60,
    // 40). The points sampled below rest on these numbers, so moving a shape means working them
    // out again.
    draw("cart.svg", R"svg(
      <g id="cart" transform="translate(300 200)">
        <g id="body" data-pivot="0 20">
          <rect id="hull" class="sun-base" x="-100" y="-40" width="200" height="80"/>
          <g id="arm" data-pivot="0 0" transform="translate(40 -40)">
            <rect class="tomato-base" y="-10" width="60" height="10"/>
            <rect id="spark" data-hidden="" class="teal-base" x="50" y="-20" width="10" height="10"/>
          </g>
          <rect class="teal-base" x="-100" y="-50" width="20" height="10" data-skin="default"/>
          <g data-slot="lamp">
            <circle data-attachment="off" class="plum-base" r="8"/><circle data-attachment="on" class="teal-base" r="8"/>
          </g>
        </g>
        <use id="front" href="kit/wheel.svg#wheel" x="60" y="40"/>
        <polygon data-bounds="foot" points="-5,0 5,0 0,9"/>
      </g>)svg");
  }

  Skeleton rigged(const std::string& members) const {
    put("cart.rig.json", R"({"root": "cart", )" + members + "}");
    bake_soundly();
    return skeleton("cart.json");
  }

  template <class Item>
  static std::vector<std::string> names(const std::vector<Item>& items) {
    std::vector<std::string> all;
    for (const Item& item : items) all.push_back(item.name);
    return all;
  }
};

TEST_F(Skeletons, TheDrawingGivesBonesSlotsAndSkins) {
  const Skeleton cart = rigged(R"("scale": 0.5, "skins": {"cool": "sun:teal"})");
  EXPECT_THAT(names(cart.bones), ElementsAre("root", "body", "arm", "front"));
  // A bone's position is relative to its parent: the arm at (40, -40) less the body's pivot (0,
  // 20) is (40, -60), halved by the scale.
  EXPECT_EQ(cart.bones[2].position, (Point{20, -30}));
  // The body has two slots because its teal rectangle is painted after the arm, while the hull is
  // painted before it.
  EXPECT_THAT(names(cart.slots), ElementsAre("body", "arm", "spark", "body", "lamp", "front"));
  EXPECT_EQ(cart.polygons.at(0).points.at(2), (Point{0, 4.5}));
  // The top is -25, half of -50: the hidden spark, which reaches up to -60, doesn't count.
  EXPECT_THAT(sides(Pose(cart).bounds()), ElementsAre(-50, -25, 50, 30));
  EXPECT_EQ(colour_at(Pose(cart), {-45, -23}), teal);

  // The skin swaps sun for teal on the hull and leaves the plum wheel alone. The corner rectangle
  // belongs to the default skin, so it is gone here.
  const Pose cool(cart, "", 0, "cool");
  EXPECT_EQ(colour_at(cool, {-30, 0}), teal);
  EXPECT_EQ(colour_at(cool, {30, 20}), plum);
  EXPECT_EQ(colour_at(cool, {-45, -23}), clear);
}

TEST_F(Skeletons, ThingsAreTossedToTheirPlacesAndTakenFromThem) {
  const Skeleton cart = rigged(R"("scale": 0.5, "animations": {
      "in": {"frames": 40, "front.toss": {"at": [400, 0], "from": 10, "to": 30}},
      "out": {"frames": 40, "front.take": {"at": [400, 0], "from": 10, "to": 30, "by": 0}}})");
  const Point place{30, 26};
  EXPECT_EQ(colour_at(Pose(cart, "in", 9), {200, 0}), clear);
  EXPECT_EQ(colour_at(Pose(cart, "in", 10), {200, 0}), plum);
  // Half-way from (200, 0) to (30, 20) a straight line would pass (115, 10), so finding the wheel
  // at -40 shows that it flies in an arc.
  EXPECT_EQ(colour_at(Pose(cart, "in", 20), {115, -40}), plum);
  EXPECT_EQ(colour_at(Pose(cart, "in", 39), place), plum);
  EXPECT_EQ(colour_at(Pose(cart, "out", 10), place), plum);
  // With "by" at 0 the path is straight: after 19 of 20 frames the centre is at x 30 + 0.95 * 170
  // = 191.5 and y 1.
  EXPECT_EQ(colour_at(Pose(cart, "out", 29), {192, 1}), plum);
  EXPECT_EQ(colour_at(Pose(cart, "out", 30), {200, 0}), clear);
}

TEST_F(Skeletons, WhatStandsByATrackComesOutOfItsFarPointAndGoesBy) {
  // The wheel's place is (60, 40), 240 px below the far point.
  const Skeleton cart = rigged(R"("animations": {
      "track": {"frames": 20, "front.approach": {"at": [60, -200], "by": 10, "grow": 2}},
      "stop": {"frames": 20, "front.approach": {"at": [60, -200], "by": 10, "grow": 2, "ease": "out", "once": true}},
      "last": {"frames": 20, "front.approach": {"at": [60, -200], "by": 10, "grow": 2, "phase": 0.5, "once": true}}})");
  // The points for "track" fit a size whose inverse falls evenly from 10 to 0.5 over the 20
  // frames. At frame 10 it is 5.25, so the size is 0.19 and the centre lies at -200 + 240 * 0.19,
  // about -154.
  const struct {
    const char* animation;
    int frame;
    Point at;
    std::uint32_t colour;
  } cases[] = {
      {"track", 0, {60, -200}, clear},  // fading in at the far point
      {"track", 10, {60, -154}, plum},  // a fifth of its size, four fifths of the way from its place to the far point
      {"track", 10, {60, 55}, clear},  {"track", 19, {60, 50}, plum},  // at its place, and at its size
      {"stop", 19, {60, 258}, plum},    // nearly twice its size and nearer, slowing to a stop
      {"last", 0, {60, -154}, plum},    // half-way in at the start
      {"last", 15, {60, -116}, clear},  // gone by, and not back
      {"track", 15, {60, -116}, plum},  // but on a loop it comes round again
  };
  for (const auto& [animation, frame, at, colour] : cases) {
    EXPECT_EQ(colour_at(Pose(cart, animation, frame), at), colour) << animation << " at frame " << frame;
  }
}

TEST_F(Skeletons, AnimationsMoveWhatTheyName) {
  const Skeleton cart = rigged(R"("animations": {
    "lift": {"frames": 20, "arm.angle": [[0, 0], [20, 90]], "show": "spark", "lamp.attachment": [[10, "on"]]},
    "up": {"frames": 10, "hold": "lift"},
    "lower": {"reverse": "lift"},
    "back": {"frames": 10, "hold": "lift", "arm.angle": [[10, 180, "linear"]]},
    "fade": {"frames": 10, "like": "lift", "arm.angle": 0, "body.alpha": [[0, 1], [5, 0]]},
    "jump": {"frames": 10, "root.x": 500, "root.hop": {"by": 200}}})");
  EXPECT_THAT(names(cart.animations), ElementsAre("lift", "up", "lower", "back", "fade", "jump"));
  // By the end of "lift" the arm has turned 90 degrees anticlockwise about (40, -40): its bar
  // stands at x 30 to 40, y -100 to -40, with the spark to the left of its tip. "up" holds that
  // pose and "back" starts turning from it. In "fade" the body's alpha carries over to the spark,
  // its descendant, but not to the wheel.
  const struct {
    const char* animation;
    int frame;
    Point at;
    std::uint32_t colour;
  } cases[] = {
      {"", 0, {95, -55}, clear},      {"lift", 0, {95, -55}, teal},    {"lift", 9, {0, 0}, plum},
      {"lift", 10, {0, 0}, teal},     {"up", 0, {35, -90}, tomato},    {"up", 9, {0, 0}, teal},
      {"up", 0, {25, -95}, teal},     {"lower", 0, {35, -90}, tomato}, {"lower", 19, {0, 0}, plum},
      {"back", 0, {35, -90}, tomato}, {"fade", 0, {95, -55}, teal},    {"fade", 5, {95, -55}, clear},
      {"fade", 5, {60, 50}, plum},    {"jump", 5, {450, -200}, sun},
  };
  for (const auto& [animation, frame, at, colour] : cases) {
    EXPECT_EQ(colour_at(Pose(cart, animation, frame), at), colour) << animation << " at frame " << frame;
  }
}

TEST_F(Skeletons, WheelsRollAsFarAsTheyTravelAndMotionsLoop) {
  const Skeleton cart = rigged(R"("scale": 2, "animations": {
    "go": {"frames": 30, "front.roll": {}, "root.x": [[0, 0], [30, 125.6637]]},
    "idle": {"frames": 50, "body.rock": {"period": 12, "phase": 0.3}, "body.shake": 3, "arm.pulse": {}, "arm.puff": {}}})");
  const auto& tracks = cart.animations[0].tracks;
  ASSERT_EQ(tracks.size(), 2U);
  // The scale doubles the way. 125.6637 is the circumference of a wheel of radius 20, so it makes
  // one whole turn, and clockwise is negative.
  EXPECT_NEAR(tracks[0].keys.back().value, 251.33, 0.01);
  EXPECT_NEAR(tracks[1].keys.back().value, -360, 0.01);
  ASSERT_FALSE(cart.animations[1].tracks.empty());
  // A loop must end on the value it began with, even for a rock whose period of 12 doesn't divide
  // the 50 frames.
  for (const auto& track : cart.animations[1].tracks) {
    EXPECT_NEAR(track.keys.front().value, track.keys.back().value, 0.001) << channel_names[int(track.channel)];
  }
}

TEST_F(Skeletons, ACrankPinGoesRoundItsWheelsAxleAsFarAsTheWheelTurns) {
  // The arm rests 20 px left of the wheel's axle and 80 px above it; the wheel makes one whole turn.
  const Skeleton cart = rigged(R"("scale": 2, "animations": {"go": {"frames": 30, "front.roll": {},
    "arm.crank": {"with": "front"}, "root.x": [[0, 0], [30, 125.6637, "linear"]]}})");
  // Reads the arm's track, bone 2, in a straight line between keys; a missing track means no
  // movement. The frame must not lie past the last key, since the value needs a key at or after
  // it.
  const auto at = [&](Skeleton::Channel channel, int frame) {
    const auto& tracks = cart.animations[0].tracks;
    const auto track =
        std::ranges::find_if(tracks, [&](const auto& each) { return each.target == 2 && each.channel == channel; });
    if (track == tracks.end()) return 0.0;
    const auto next = std::ranges::find_if(track->keys, [&](const auto& key) { return key.frame >= frame; });
    if (next == track->keys.begin()) return next->value;
    const auto& last = *std::prev(next);
    return std::lerp(last.value, next->value, double(frame - last.frame) / (next->frame - last.frame));
  };
  // After half a turn the arm has gone from 20 left of the axle and 80 above it to 20 right and 80
  // below: 40 by 160 as drawn, 80 by 320 at scale 2.
  const struct {
    int frame;
    Point offset;  ///< in the skeleton's pixels
  } cases[] = {{0, {0, 0}}, {10, {198.56, 205.36}}, {15, {80, 320}}, {30, {0, 0}}};
  for (const auto& [frame, offset] : cases) {
    EXPECT_NEAR(at(Skeleton::Channel::x, frame), offset.x, 0.5) << "frame " << frame;
    EXPECT_NEAR(at(Skeleton::Channel::y, frame), offset.y, 0.5) << "frame " << frame;
  }
  put("cart.rig.json", R"({"root": "cart", "animations": {"go": {"frames": 5, "arm.crank": {"with": "axle"}}}})");
  EXPECT_THAT(run().errors, ElementsAre(testing::HasSubstr("there is no bone \"axle\"")));
}

TEST_F(Skeletons, AnotherFolderCanAddPropsAndAnimations) {
  rigged(R"("animations": {"idle": {"frames": 5}})");
  draw("street/cat.svg",
       R"(<use id="ball" href="/kit/wheel.svg#wheel" x="100" y="-45" data-parent="arm" data-behind="arm"/>)");
  put("street/cat.rig.json",
      R"({"add_to": "cart.json", "animations": {"save": {"frames": 5, "show": "ball", "arm.y": -100, "ball.x": 5}}})");
  bake_soundly();
  const Skeleton cart = skeleton("cart.json");
  EXPECT_THAT(names(cart.animations), ElementsAre("idle", "save"));
  EXPECT_EQ(colour_at(Pose(cart, "idle"), {110, -45}), clear);
  // The ball's centre is now at (105, -145). This point lies 17 to its right, inside the radius of
  // 20, but would be 22 away without the ball's own shift of 5.
  EXPECT_EQ(colour_at(Pose(cart, "save"), {122, -145}), plum);
  EXPECT_EQ(colour_at(Pose(cart, "save"), {95, -145}), tomato);

  std::filesystem::remove_all(content / "art/street");
  bake_soundly();
  EXPECT_THAT(names(skeleton("cart.json").animations), ElementsAre("idle"));
}

TEST_F(Skeletons, AVehiclesPicturesRegisterWithItsRestPose) {
  const Skeleton cart = rigged(R"("vehicle": {"folder": "v",
    "pieces": [{"groups": "front", "at": [55, 47]}, {"groups": "arm", "at": [70, -45]}, {"groups": "body", "at": [3, 0]}],
    "repair": [{"rust": [-80, 0], "fresh": [-70, 2]}]})");
  const Picture rest = Pose(cart).render({-150, -100, 150, 100});
  // The parts in view reach from -50 to 60 in height. The box takes the greater reach both ways,
  // which keeps the origin at its centre.
  EXPECT_THAT(sides(picture("v/contour.png").box()), ElementsAre(-100, -60, 100, 60));

  Picture puzzle = Picture{}.reframed(rest.box());
  // Part numbers run against the rig's list: the body, listed last, is part 0 and is drawn first,
  // at the back.
  const Point offsets[] = {{3, 0}, {70, -45}, {55, 47}};
  for (int number = 0; number < 3; ++number) {
    const Picture piece = picture("v/parts/part_" + std::to_string(number) + ".png");
    EXPECT_EQ(sides(piece.box()), sides(picture("v/parts/part_place_" + std::to_string(number) + ".png").box()));
    Canvas(puzzle.image).draw(piece, Matrix::scaling(density) * Matrix::moving(puzzle.origin + offsets[number]));
  }
  const auto bytes = [](const Picture& each) { return std::as_bytes(std::span(each.image.pixels)); };
  // Parts blended one over another may round differently from a pose rendered in one go, so each
  // byte may be off by 2.
  const auto nearly = [](std::byte a, std::byte b) { return std::abs(int(a) - int(b)) <= 2; };
  EXPECT_TRUE(std::ranges::equal(bytes(puzzle), bytes(rest), nearly));
  EXPECT_EQ(colour_at(picture("v/parts/part_0.png"), {70, -45}), clear) << "the arm is a piece of its own";

  const Picture rust = picture("v/repair/rust_0.png");
  const Picture fresh = picture("v/repair/fresh_0.png");
  EXPECT_EQ(colour_at(rust, {0, 0}) >> 24, 255U);
  EXPECT_EQ(colour_at(rust, {-22, 0}), clear) << "beyond the body";
  // Each picture is centred on its own place, so both are moved there before the areas they cover
  // are compared.
  EXPECT_EQ(sides(Matrix::moving({-80, 0}) * rust.trimmed().box()),
            sides(Matrix::moving({-70, 2}) * fresh.trimmed().box()));
}

TEST_F(Skeletons, AVehiclesManifestTellsTheGamesWhatTheyNeedToKnow) {
  const Skeleton cart = rigged(R"("scale": 0.5, "vehicle": {"folder": "v/g7_cart", "map": "toy.json", "markers": "arm",
    "pieces": [{"groups": "front", "at": [55, 47], "kind": 3, "depth": -2}, {"groups": "arm", "at": [70, -45]}],
    "repair": [{"rust": [-80, 0], "fresh": [-70, 2], "paint": "#f4573f"}],
    "games": {"fuel": {"colour": "pink", "cap": [-7, 9]}, "voice": {"number": 3, "name": {"en": "cart"}}}})");
  const auto manifest = nlohmann::json::parse(read_file(assets / "v/g7_cart/vehicle.json").value());
  EXPECT_EQ(manifest.at("name"), "g7_cart");
  EXPECT_EQ(manifest.at("animation"), "cart.json");
  EXPECT_EQ(manifest.at("map"), "v/g7_cart/toy.json");
  // A piece without a kind takes its index in the list, here 1, and one without a depth takes 0.
  EXPECT_EQ(manifest.at("puzzle").at("parts"), nlohmann::json::parse(R"([{"kind": 3, "at": [55, 47], "depth": -2},
                                                                          {"kind": 1, "at": [70, -45], "depth": 0}])"));
  EXPECT_EQ(manifest.at("repair").at("spots").at(0),
            nlohmann::json::parse(R"({"rust": [-80, 0], "polish": [-80, 0], "fresh": [-70, 2], "paint": "#f4573f"})"));
  EXPECT_EQ(manifest.at("games").at("fuel").at("cap"), nlohmann::json::parse("[-7, 9]"));
  EXPECT_EQ(manifest.at("games").at("voice"), nlohmann::json::parse(R"({"number": 3})")) << "its name is only heard";
  // Drawn pixels, whatever the skeleton's scale.
  const Point arm = cart.bones[1].position + cart.bones[2].position;
  // The two bones add up to (20, -20) at scale 0.5, and twice that is the arm's drawn place, (40,
  // -40).
  EXPECT_EQ(manifest.at("markers").at("arm"), nlohmann::json({2 * arm.x, 2 * arm.y}));

  put("cart.rig.json", R"({"root": "cart", "vehicle": {"folder": "v/g7_cart", "markers": "axle"}})");
  EXPECT_THAT(run().errors, ElementsAre(testing::HasSubstr("the skeleton has no bone \"axle\"")));
}

}  // namespace
}  // namespace wf::bake
