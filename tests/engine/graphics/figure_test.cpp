/*
 * Checks how a figure turns a skeleton, a frame number and its own alterations into bones, boxes
 * and wraps, with no drawing context. Each test starts from a fresh studio and a figure that plays
 * the crane's "lift". The tests move the frame or alter the figure, then compare the result with
 * positions worked out by hand from the crane's keys.
 */
#include "engine/graphics/studio.hpp"

namespace wf {
namespace {

class FigureTest : public testing::Test {
 protected:
  // Order matters here: the sprite is loaded through the studio's graphics, and the figure refers
  // to a sprite that it does not own.
  Studio studio;
  OwnedSprite crane = studio.graphics.load_skeleton("crane.json");
  Figure figure{crane.get()};
};

TEST_F(FigureTest, BonesFollowTheirKeysParentsAndPlacement) {
  EXPECT_EQ(figure.animation(), "lift");
  // The knob spans -5 to 5 around the root, and the bar, 40 long, starts at the arm's x of 20, so
  // the right edge is 60.
  EXPECT_EQ(figure.box(), (Rect{-5, -5, 60, 5}));

  figure.frame = 5.9;  // whole frames only: the arm points straight up
  EXPECT_LT(distance(figure.bone("tip")->pos, {20, -40}), 1e-9);
  EXPECT_NEAR(figure.bone("tip")->angle, 90, 1e-9);
  // Scale comes before position: the tip at (20, -40) becomes (-40, -40), and adding 100 each way
  // gives (60, 60).
  EXPECT_LT(distance(figure.bone("tip", {{100, 100}, {-2, 1}})->pos, {60, 60}), 1e-9);
  EXPECT_LT(distance(figure.polygons().at(0).at(1), {20, -45}), 1e-9);
  EXPECT_FALSE(figure.bone("tail"));
}

TEST_F(FigureTest, ABoneIsReadAtRestAndAsPosedAndCanBeSetOverItsAnimation) {
  const auto angle_of = [&](std::string_view bone) { return figure.bone_local(bone)->angle; };
  figure.frame = 5;
  const Placement rest = *figure.bone_rest("arm");
  EXPECT_EQ(rest.pos, (Vec2{20, 0}));
  EXPECT_EQ(rest.scale, both(1));
  EXPECT_EQ(rest.angle, 0);
  EXPECT_EQ(figure.bone_local("arm")->pos, rest.pos);
  EXPECT_NEAR(angle_of("arm"), 90, 1e-9);

  // As a game drives a bone from what it reads: only the values given take the animation's place.
  figure.override_bone("arm", {.angle = angle_of("arm") - 45});
  // The keys turn the arm 18 degrees a frame, so frame 8 alone would give 144; the override holds
  // it at 90 - 45 = 45.
  figure.frame = 8;
  EXPECT_NEAR(angle_of("arm"), 45, 1e-9);
  EXPECT_LT(distance(figure.bone("tip")->pos, polar(40, 45) + rest.pos), 1e-9);
  // A second override replaces the first as a whole: the angle returns to the keys, and the zero
  // scale pulls the tip onto the arm.
  figure.override_bone("arm", {.scale = Vec2{0, 0}});
  EXPECT_EQ(figure.bone_local("arm")->scale, both(0));
  EXPECT_NEAR(angle_of("arm"), 144, 1e-9);
  EXPECT_EQ(figure.bone("tip")->pos, rest.pos);

  figure.release_bone("arm");
  EXPECT_NEAR(angle_of("arm"), 144, 1e-9);
  EXPECT_LT(distance(figure.bone("tip")->pos, polar(40, 144) + rest.pos), 1e-9);
  figure.play(rest_pose);
  EXPECT_EQ(angle_of("arm"), 0);

  EXPECT_FALSE(figure.bone_rest("tail"));
  EXPECT_FALSE(figure.bone_local("tail"));
  EXPECT_EQ(figure.slots(), (std::vector<std::string_view>{"mast", "arm"}));
  const Figure picture(studio.picture(png({4, 4}, red_pixel)).get());
  EXPECT_FALSE(picture.bone_rest("root"));
  EXPECT_TRUE(picture.slots().empty());
}

TEST_F(FigureTest, WrapsAtEachEndInEitherDirection) {
  struct Case {
    double speed;
    int room_speed;
    std::vector<int> wraps;
  };
  // At speed 1 "lift" runs 30 frames a second, so with 60 steps a second its ten frames take 20
  // calls. Backwards, the first step already leaves frame 0 and wraps.
  for (const auto& [speed, room_speed, wraps] :
       {Case{1, 30, {10, 20, 30}}, {1, 60, {20}}, {-1, 30, {1, 11, 21}}, {1.0 / 3, 30, {30}}, {0, 30, {}}}) {
    // Each case needs this restart: the second one ends on frame 5, from where a backward step
    // would not wrap at once.
    figure.play("lift");
    figure.speed = speed;
    std::vector<int> seen;
    for (int frame = 1; frame <= 30; ++frame) {
      if (figure.advance(room_speed)) seen.push_back(frame);
    }
    EXPECT_EQ(seen, wraps) << "at speed " << speed;
  }
}

TEST_F(FigureTest, PlayingRestartsAndSlotKeysHidePieces) {
  figure.frame = 7;
  EXPECT_FALSE(figure.play("dance"));
  EXPECT_EQ(figure.frame, 7);
  EXPECT_TRUE(figure.play("blink"));
  EXPECT_EQ(figure.frame, 0);
  // The null key hides the arm from frame 2. On frame 3, the last, the mast's alpha is 0 too, so
  // no box remains.
  figure.frame = 2;
  EXPECT_EQ(figure.box(), (Rect{-5, -5, 5, 5}));
  figure.hold_last_frame();
  EXPECT_FALSE(figure.box());
}

TEST_F(FigureTest, AlterationsLastAcrossAnimationsAndTouchNoOtherFigure) {
  const Figure other = figure;
  figure.set_skin("short");
  figure.play(rest_pose);
  // This skin puts the knob under the name "bar", so the arm now ends at 20 + 5.
  EXPECT_EQ(figure.box(), (Rect{-5, -5, 25, 5}));
  figure.override_bone("arm", {.pos = Vec2{30, 0}});
  EXPECT_EQ(figure.box()->right, 35);

  OwnedSprite sign = studio.picture(png({20, 20}, red_pixel));
  figure.set_attachment("arm", sign.get());
  figure.play("lift");
  // The sign is 20 wide with its origin in the middle, so at x 30 it reaches 40.
  EXPECT_EQ(figure.box(), (Rect{-5, -10, 40, 10}));
  figure.set_attachment("arm", "");
  EXPECT_EQ(figure.box()->right, 5);
  figure.reset_attachment("arm");
  // Unlike the empty name, which hides the slot, an unknown one leaves the skin's own piece
  // showing: 30 + 5.
  figure.set_attachment("arm", "unheard_of");
  EXPECT_EQ(figure.box()->right, 35);
  EXPECT_EQ(other.box()->right, 60);
}

TEST_F(FigureTest, IsHarmlessOnceItsSpriteIsFreed) {
  figure.set_slot_colour("arm", colours::red);
  ASSERT_TRUE(figure.box());
  crane.reset();
  EXPECT_FALSE(figure.box());
  EXPECT_FALSE(figure.advance(30));
  EXPECT_FALSE(figure.play("lift"));
  EXPECT_TRUE(Mask::of(figure).empty());
  EXPECT_EQ(studio.graphics.counts().sprites, 0);
}

TEST_F(FigureTest, AStripRunsAtItsOwnRateAndASinglePictureNeverWraps) {
  const OwnedSprite single = studio.picture(png({8, 4}, red_pixel));
  EXPECT_FALSE(Figure(single.get()).advance(30));

  // Written only after the first picture has loaded, so it applies to the strip alone. At 15
  // frames a second and 30 steps, two frames take four calls.
  studio.put("picture.meta", R"({"frames": 2, "origin": [1, 3], "fps": 15})");
  const OwnedSprite strip = studio.graphics.load_picture("picture.png");
  figure.set_sprite(strip.get());
  EXPECT_EQ(figure.box(), (Rect{-1, -3, 3, 1}));
  for (const bool wraps : {false, false, false, true}) EXPECT_EQ(figure.advance(30), wraps);
}

}  // namespace
}  // namespace wf
