/*
 * Spawns the railway games' tutorial hands in a bare game and checks them at two scales. One test
 * reads each hand as soon as its helper returns, before a frame has passed. The other steps
 * through the driver's hand frame by frame, recording when it slides, lets go and disappears,
 * while a witness notes its callback.
 */
#include "campaigns/railway/drag_hand.hpp"
#include "core/helpers/base_object.hpp"
#include "core/hints/hand_scripts.hpp"
#include "support/bare_rooms.hpp"

namespace wf {
namespace {

using enum HandAction;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pair;

/// The puzzle's and the warehouse's hands, which carry a piece for the child on a first run.
class obj_carrying_hand : public obj_hand_tr {};
class obj_stock_hand final : public obj_carrying_hand {};

TEST(RailwayHints, SpawnersShowTheirStepsAtTheirPlace) {
  BareGame game;
  World& world = game.world();
  struct Case {
    Ref<obj_hand_tr> hand;
    Vec2 at;
    std::vector<HandAction> steps;
    Vec2 target;
  };
  const Case cases[] = {
      {helper_click(world, {512, 288}), {512, 288}, {fade_in, press, release, fade_out}, {0, 0}},
      {helper_click_ms(world, {40, 50}), {40, 50}, {show_at_once, press, release, fade_out}, {0, 0}},
      {helper_dnd(world, {100, 200}, {512, 288}), {100, 200}, {fade_in, press, move, release, fade_out}, {512, 288}},
      {helper_dnd<obj_carrying_hand>(world, {1, 2}, {3, 4}), {1, 2}, {fade_in, press, move, release, fade_out}, {3, 4}},
      {helper_custom<obj_stock_hand>(world, {5, 6}, {fade_in, fade_out}), {5, 6}, {fade_in, fade_out}, {0, 0}},
  };
  for (const Case& spawned : cases) {
    EXPECT_EQ(spawned.hand->pos, spawned.at);
    EXPECT_THAT(spawned.hand->action_list, ElementsAreArray(spawned.steps));
    EXPECT_EQ(spawned.hand->target, spawned.target);
    EXPECT_TRUE(spawned.hand->run_hand);
  }
  // These checks go by index, so the last two cases must keep their places in the table.
  EXPECT_TRUE(cases[3].hand.as<obj_carrying_hand>());
  EXPECT_TRUE(cases[4].hand.as<obj_stock_hand>());

  helper_destroy(world);
  EXPECT_EQ(world.count<obj_hand_tr>(), 0);
}

TEST(RailwayHints, DriversHandWaitsSlidesWithItsLoadAndFadesAndAlwaysCallsBack) {
  BareGame game;
  World& world = game.world();
  const auto witness = world.create<Witness>();
  const auto lever = world.create<obj_empty>({100, 400});
  const auto hand = hand_dnd(world, {100, 300}, {150, 300}, lever, witness->note("gone"), -50);
  EXPECT_EQ(hand->depth, -50);

  const std::int64_t made = game.frame();
  std::int64_t slid = 0, let_go = 0;
  while (hand) {
    game.wait();
    // The hand may go during the wait, so its reference is tested again before it is read.
    if (!hand) break;
    // Only x follows the hand: the lever keeps its y of 400 while the hand slides along y 300.
    if (hand->following()) {
      EXPECT_EQ(lever->pos.x, hand->pos.x);
    }
    if (slid == 0 && hand->pos.x != 100) slid = game.frame();
    if (let_go == 0 && hand->anim_end) let_go = game.frame();
  }
  EXPECT_EQ(slid - made, 15);           // half a second
  EXPECT_EQ(let_go - slid, 12);         // 49 pixels at 4 a frame
  EXPECT_EQ(game.frame() - let_go, 5);  // a fifth of the way out in each frame
  EXPECT_EQ(lever->pos, (Vec2{150, 400}));
  // The three spans above add up to the noted frame: 15 + 12 + 5 = 32.
  EXPECT_THAT(witness->notes, ElementsAre(Pair("gone", 32)));

  const auto early = hand_dnd(world, {100, 300}, {150, 300}, {}, witness->note("dismissed"), 0);
  game.wait(3);
  early->dismiss();
  game.wait(40);
  // Made when the first hand went, at 32, and dismissed 3 frames later, this one calls back at 35.
  // The 40 frames after that bring no second call.
  EXPECT_THAT(witness->notes, ElementsAre(Pair("gone", 32), Pair("dismissed", 35)));
}

}  // namespace
}  // namespace wf
