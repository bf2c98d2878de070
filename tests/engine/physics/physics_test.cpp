/*
 * Checks the physics layer in the game's own units: pixels, frames and degrees, with y pointing
 * down. Bodies and joints are handles that own what they stand for, so several tests watch what
 * disappears when a handle is reset, replaced or goes out of scope. The others step a world for
 * some frames and compare positions and speeds with simple sums. Two helpers supply the usual
 * scene, a wide floor and a ball of radius 20.
 */
#include "engine/physics/physics.hpp"

#include <gtest/gtest.h>

#include <array>

#include "engine/world/instance.hpp"

namespace wf {
namespace {

constexpr PhysicsSettings falling{.pixels_per_metre = 32, .gravity = {0, 0.5}, .frame_rate = 30, .substeps = 3};
constexpr Material solid{.density = 1, .friction = 0.5};

Body ground_at(PhysicsWorld& world, double top, int group = 1) {
  Body ground = world.add_body({.motion = Motion::fixed, .pos = {0, top}});
  // The box is placed by its middle, so 20 down puts its upper edge exactly at top. The caller
  // must keep the returned handle, or the floor goes with it.
  ground.add_box({2000, 40}, {0, 20}, {.friction = 0.5, .group = group});
  return ground;
}

Body ball_at(PhysicsWorld& world, Vec2 pos, int group = 1) {
  Body ball = world.add_body({.pos = pos});
  ball.add_circle(20, {.density = 1, .friction = 0.5, .group = group});
  return ball;
}

TEST(Physics, SpeaksInPixelsAFrameAndDegreesCounterClockwise) {
  PhysicsWorld world({.pixels_per_metre = 32, .frame_rate = 30});
  Body body = world.add_body({.pos = {100, 50}, .angle = 30});
  body.add_box({40, 20}, {}, solid);
  EXPECT_NEAR(body.position().x, 100, 1e-4);
  EXPECT_NEAR(body.angle(), 30, 1e-4);

  // A negative y moves up the screen: 50 - 3 = 47 after one step. These settings name no gravity,
  // so nothing else changes the speed.
  body.set_velocity({6, -3});
  body.set_spin(2);
  world.step();
  EXPECT_NEAR(body.position().x, 106, 1e-3);
  EXPECT_NEAR(body.position().y, 47, 1e-3);
  EXPECT_NEAR(body.angle(), 32, 1e-3);
  EXPECT_NEAR(body.velocity().x, 6, 1e-4);
}

TEST(Physics, GravityIsInPixelsAFrameEachFrameWhateverTheScale) {
  for (const double scale : {10.0, 32.0, 100.0}) {
    PhysicsSettings settings = falling;
    settings.pixels_per_metre = scale;
    PhysicsWorld world(settings);
    Body ball = ball_at(world, {0, 0});
    for (int frame = 0; frame < 10; ++frame) world.step();
    // Ten frames at 0.5 each give 5, whatever the scale.
    EXPECT_NEAR(ball.velocity().y, 5, 1e-3) << scale;
  }
}

TEST(Physics, OnlyShapesOfOneGroupMeet) {
  PhysicsWorld world(falling);
  const Body ground = ground_at(world, 100);
  const Body same = ball_at(world, {0, 70}, 1);
  // Also above the floor, which reaches 1000 to each side, so only its group can let it through.
  const Body other = ball_at(world, {100, 70}, 10);
  for (int frame = 0; frame < 60; ++frame) world.step();
  // A ball of radius 20 rests with its centre at 100 - 20.
  EXPECT_NEAR(same.position().y, 80, 1);
  EXPECT_TRUE(same.touches(ground));
  EXPECT_GT(other.position().y, 400);
  EXPECT_FALSE(other.touches(ground));
}

TEST(Physics, OwnersStandWhereTheirBodiesAreAfterEachStep) {
  struct Token final : Instance {};
  PhysicsWorld world(falling);
  // Declared before the body that refers to it, so it is destroyed after that body.
  Token token;
  Body ball = world.add_body({.pos = {10, 0}, .angle = 0}, &token);
  ball.add_circle(5, solid);
  ball.set_spin(3);
  world.step();
  EXPECT_EQ(token.pos, ball.position());
  EXPECT_NEAR(token.angle, 3, 1e-4);
  EXPECT_EQ(ball.owner(), static_cast<Instance*>(&token));
}

TEST(Physics, AJointGoesWithEitherBodyAndIsNeverRemovedTwice) {
  PhysicsWorld world(falling);
  Body ground = ground_at(world, 100);
  Body wheel = ball_at(world, {0, 0});
  {
    Joint hanging = Joint::distance(ground, wheel, {0, 100}, {0, 0}, {30, 0}, false);
    EXPECT_TRUE(hanging);
    EXPECT_EQ(world.joint_count(), 1);
    // Removing a body takes its joints along, and the joint's handle has to notice, since it is
    // still in scope.
    wheel.reset();
    EXPECT_FALSE(hanging);
    EXPECT_EQ(world.joint_count(), 0);
  }  // its handle goes after the joint: nothing happens
  EXPECT_EQ(world.body_count(), 1);

  wheel = ball_at(world, {0, 0});
  Joint spring = Joint::wheel(ground, wheel, {0, 0}, {0, 1}, {11, 0.32});
  // Assigning over a handle removes the joint it held, so the count stays at 1.
  spring = Joint::wheel(ground, wheel, {0, 0}, {0, 1}, {11, 0.32});
  EXPECT_EQ(world.joint_count(), 1);
}

TEST(Physics, BodiesAndJointsOutliveTheWorldsHandle) {
  Body ball;
  Joint joint;
  {
    PhysicsWorld world(falling);
    Body ground = ground_at(world, 100);
    ball = ball_at(world, {0, 0});
    joint = Joint::distance(ground, ball, {0, 100}, {0, 0}, {}, false);
  }
  // The ball's handle is enough to keep it valid after the world's handle has gone; the resets
  // below must work in that state too.
  EXPECT_TRUE(ball);
  EXPECT_FALSE(joint);  // the ground went with its handle
  joint.reset();
  ball.reset();
}

TEST(Physics, AWheelMotorDrivesTheWayItsSignSays) {
  for (const double speed : {24.0, -24.0}) {
    PhysicsWorld world(falling);
    Body ground = ground_at(world, 100);
    Body cart = world.add_body({.pos = {0, 60}});
    // The box reaches down to y 70 and the wheels up to 60, so they overlap. A group of its own
    // keeps the cart from pushing against its wheels.
    cart.add_box({120, 20}, {}, {.density = 0.5, .group = 2});
    Body wheel = ball_at(world, {40, 80});
    Body other = ball_at(world, {-40, 80});
    Joint drive = Joint::wheel(cart, wheel, {40, 80}, {0, 1}, {11, 0.32});
    const Joint free = Joint::wheel(cart, other, {-40, 80}, {0, 1}, {11, 0.32});
    drive.set_motor(28, speed);
    drive.enable_motor(true);
    EXPECT_TRUE(drive.motor_enabled());
    for (int frame = 0; frame < 60; ++frame) world.step();
    // Multiplying by the speed checks both directions at once: the cart must have gone more than
    // about 4 pixels, right for 24 and left for -24.
    EXPECT_GT(cart.position().x * speed, 100) << speed;
  }
}

TEST(Physics, ANewMassKeepsItsCentreAndAShapelessBodyFallsThrough) {
  PhysicsWorld world(falling);
  const Body ground = ground_at(world, 100);
  Body box = world.add_body({.pos = {0, 60}});
  const std::array corners{Vec2{-50, -20}, Vec2{50, -20}, Vec2{50, 20}, Vec2{-50, 20}};
  box.add_polygon(corners, solid);
  box.set_mass(1.4);
  EXPECT_NEAR(box.mass(), 1.4, 1e-6);
  const std::array sliver{Vec2{0, 0}, Vec2{10, 0}, Vec2{20, 0}};
  box.add_polygon(sliver, solid);  // no area: left out
  // Only the first polygon counts; the three points in a line added no shape.
  EXPECT_EQ(box.outlines().size(), 1);

  box.clear_shapes();
  EXPECT_FALSE(box.has_shapes());
  // In 60 frames a free fall covers about 900 pixels, far past the floor at 100 that would have
  // stopped a body with shapes.
  for (int frame = 0; frame < 60; ++frame) world.step();
  EXPECT_GT(box.position().y, 200);
}

}  // namespace
}  // namespace wf
