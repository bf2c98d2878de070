/*
 * Plays the statue repair through a Driver: the old statue goes to the bin, then the right mold to
 * the stand, where the pump pours into it. Drops just outside and just inside a target pin down
 * how near is near enough, and the number of fail sounds tells how many drops were refused.
 */
#include <limits>

#include "games/city_games/pausing.hpp"
#include "games/city_games/statue/repair.hpp"

namespace wf::city_games {
namespace {

constexpr Vec2 stand = obj_statue_controller::target_point;

TEST(Statue, TheOldOneComesBackUnlessItIsCarriedToTheBin) {
  Driver game;
  game.go_to(rm_statue_repair);
  const auto statue = game.await<obj_statue_old>();
  const auto trash = statue->trash;
  game.await<obj_statue_help>(61);

  game.down(statue->pos);
  // 160 short of the bin already switches it on, but letting go there fails and the statue returns
  // to the stand. Further down, at 140, the bin takes it even before the finger is lifted, so the
  // limit lies between the two.
  game.glide(trash->pos - Vec2{160, 0}, 15);
  EXPECT_FALSE(game.world().exists<obj_statue_help>());
  EXPECT_EQ(trash->figure.animation(), "idle_on");
  pause_in_mid_touch(game);
  game.wait(60);
  EXPECT_LT(distance(statue->pos, stand), 5);
  EXPECT_EQ(trash->figure.animation(), "idle_off");
  EXPECT_EQ(game.heard("gc_drag_fail"), 1);
  game.await<obj_statue_help>(151);

  game.down(statue->pos);
  game.glide(trash->pos - Vec2{140, 0});
  game.await<obj_statue_mold>(120);  // with the finger still down
  EXPECT_FALSE(statue);
  EXPECT_FALSE(trash);
  EXPECT_EQ(game.heard("tmg_g26_concrete_pump_garbage"), 1);
  expect_clean(game);
}

TEST(Statue, OnlyTheLionIsCastAndOnlyOnce) {
  Driver game;
  game.go_to(rm_statue_repair);
  World& world = game.world();
  game.drag(stand, game.await<obj_statue_trash>()->pos);
  game.await<obj_statue_help>();
  const auto lion = world.find<obj_statue_controller>()->right_mold;
  game.wait(45);
  EXPECT_FALSE(lion->at_home());

  for (obj_statue_mold& mold : world.all<obj_statue_mold>()) {
    // Skips the lion, the one mold that may be cast; the others must go home from the stand.
    if (mold.target_mold()) continue;
    game.drag(mold.pos, stand);
    game.wait(20);
    EXPECT_TRUE(mold.at_home());
  }
  EXPECT_TRUE(lion->at_home()) << "the hint has let go of it";
  game.drag(lion->pos, stand - Vec2{105, 0});
  game.wait(20);
  // Two wrong molds and the lion dropped 105 from the stand make 3; at 95 the lion is accepted.
  EXPECT_EQ(game.heard("gc_drag_fail"), 3);
  EXPECT_FALSE(world.exists<obj_statue_ts>());

  game.drag(lion->pos, stand - Vec2{95, 0});
  // Touches the lion again right after the drop, which must not bring a second pump.
  game.tap(lion->pos);
  game.wait(5);
  EXPECT_EQ(world.count<obj_statue_ts>(), 1);
  EXPECT_FALSE(world.exists<obj_statue_mold>());

  // The pump is drawn to stand where the game puts it, and to pour into the mold on the stand.
  const auto pump = world.find<obj_statue_ts>();
  EXPECT_LT(distance(pump->bone_pos("casting"), stand), 1);
  // Starts at infinity so that the first distance replaces it. The loop runs a frame at a time
  // until the pump is gone and its reference turns false, and keeps the closest that nozzle and
  // funnel ever came.
  double nearest_pour = std::numeric_limits<double>::infinity();
  for (; pump; game.wait())
    nearest_pour = std::min(nearest_pour, distance(pump->bone_pos("nozzle"), pump->bone_pos("funnel")));
  EXPECT_LT(nearest_pour, 25);
  game.until(rm_main_menu);
  EXPECT_EQ(game.heard("tmg_g26_concrete_pump_pouring"), 1);
  expect_clean(game);
}

}  // namespace
}  // namespace wf::city_games
