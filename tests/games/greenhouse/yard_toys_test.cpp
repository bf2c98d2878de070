/*
 * Plays with the yard's toys singly and in pairs, and checks where they end up, which sounds they
 * make and what their saved records say. The room is open before a test's own steps begin. Taps,
 * carries and gives wait 120 frames unless told otherwise, so that one action is over before the
 * next, and a test passes a shorter wait where it means to interrupt. A restart in mid-test shows
 * that a state was saved and not merely held in memory.
 */
#include "games/greenhouse/yard/toys/apples.hpp"
#include "games/greenhouse/yard/toys/collectors.hpp"
#include "games/greenhouse/yard/toys/dog.hpp"
#include "games/greenhouse/yard/toys/furniture.hpp"
#include "games/greenhouse/yard/toys/paint.hpp"
#include "games/greenhouse/yard/toys/playthings.hpp"
#include "games/greenhouse/yard/toys/post.hpp"
#include "games/greenhouse/yard/toys/sand.hpp"
#include "games/greenhouse/yard/toys/stones.hpp"
#include "games/greenhouse/yard/toys/trash.hpp"
#include "games/greenhouse/yard/toys/water.hpp"
#include "games/greenhouse/yard_fixture.hpp"

namespace wf::greenhouse {
namespace {

constexpr Vec2 open_lawn{700, 200};

class Toys : public Yard {
 protected:
  void SetUp() override { enter(); }

  obj_apple& hanging_apple() {
    for (obj_apple& apple : game.world().all<obj_apple>()) {
      // spot_index is set while an apple hangs and is cleared once it is picked, so a picked apple
      // is not returned again.
      if (apple.spot_index) return apple;
    }
    game.fail("the tree is bare");
  }
  int filled_slots(const obj_collector& collector) {
    // A filled slot holds a string, the kind of the thing in it. Any other value is an empty slot.
    const auto items = record(collector).at("items");
    return static_cast<int>(std::count_if(items.begin(), items.end(), [](const auto& it) { return it.is_string(); }));
  }
};

TEST_F(Toys, AnItemLandsOnTheLawnAndInFrontOfWhatItWasDroppedOn) {
  auto& ball = the<obj_ball>();
  carry(ball, {1700, 100});
  // Let go at a height of 100, above the lawn, the ball drops to 170 or lower and looks smaller
  // that far back.
  EXPECT_GE(ball.pos.y, 170);
  EXPECT_LT(ball.scale.x, 1);
  EXPECT_GT(game.heard("gh_objects_ball"), 0);

  auto& booth = the<obj_booth>();
  give(ball, booth);
  EXPECT_NEAR(ball.box().top, booth.pos.y, 15);
  EXPECT_EQ(record(ball).at("y"), ball.pos.y);
}

TEST_F(Toys, TheTableAndTheTreeHouseHoldSmallThingsOnly) {
  const Vec2 table = the<obj_table>().pos;
  const Vec2 house = the<obj_wood_house>().pos;
  // Places are measured from each piece of furniture. The ball stays at 310 above the tree house's
  // position but not at 330, and the dog is refused on the very spot where the ball was kept.
  const struct {
    obj_interactive_drag& item;
    Vec2 place;
    bool stays;
  } cases[] = {
      {the<obj_ball>(), table + Vec2{-80, -110}, true}, {the<obj_ball>(), table + Vec2{-30, -60}, false},
      {the<obj_ball>(), house + Vec2{-60, -310}, true}, {the<obj_ball>(), house + Vec2{-60, -330}, false},
      {the<obj_dog>(), house + Vec2{-60, -310}, false},
  };
  for (const auto& [item, place, stays] : cases) {
    carry(item, place);
    EXPECT_EQ(distance(item.pos, place) < 1, stays) << item.kind() << " at " << place.x << ", " << place.y;
  }
}

TEST_F(Toys, TheTreeAndThePuddleAnswerATapButNotASwipe) {
  // The hose makes the puddle that the second case needs.
  tap(the<obj_hose>());
  const struct {
    obj_interactive& toy;
    std::string_view sound;
  } cases[] = {
      {the<obj_apple_tree>(), "gh_objects_leaves"},
      {the<obj_water>(), "gh_objects_splash"},
  };
  for (const auto& [toy, sound] : cases) {
    SCOPED_TRACE(sound);
    tap(toy, 20);
    press(toy);
    const double before = game.world().camera.left;
    game.move(toy.mt_mouse + Vec2{60, 0});
    game.up();
    EXPECT_EQ(game.world().camera.left, before - 60);
    // Still 1 after both: the tap made the sound, and the swipe just moved the view by 60.
    EXPECT_EQ(game.heard(sound), 1);
  }
}

TEST_F(Toys, TheBagFillsTheBowlAndTheDogEmptiesIt) {
  auto& bag = the<obj_bag_feed>();
  auto& bowl = the<obj_feed>();
  const Vec2 bag_home = bag.pos;
  const Vec2 bowl_home = bowl.pos;
  give(bag, bowl);
  EXPECT_EQ(record(bowl).at("state"), 1);
  EXPECT_EQ(bag.pos, bag_home);

  give(bowl, the<obj_dog>());
  EXPECT_EQ(game.heard("gh_objects_dog_eat"), 1);
  EXPECT_EQ(record(bowl).at("state"), 0);
  EXPECT_EQ(bowl.pos, bowl_home);
  EXPECT_TRUE(at_hand(bag) && at_hand(bowl) && at_hand(the<obj_dog>()));
}

TEST_F(Toys, TheDogStaysInItsBoothUntilItIsCarriedOut) {
  // Let go by its middle in the doorway, it has its paws below the front of the kennel.
  carry(the<obj_dog>(), the<obj_booth>().pos + Vec2{0, 40});
  EXPECT_EQ(record(the<obj_dog>()).at("state"), 1);
  carry(the<obj_dog>(), {1950, 300});
  give(the<obj_dog>(), the<obj_booth>());
  EXPECT_FALSE(game.world().mixer().find("gh_objects_dog_breathe"));
  restart();
  // A tap does not bring the dog out: it sits at its place in the booth, still inside after the
  // restart.
  tap(the<obj_dog>());
  EXPECT_EQ(the<obj_dog>().pos, (the<obj_booth>().pos + Vec2{-10, -5}));
  EXPECT_TRUE(the<obj_dog>().playing("idle_0"));
  carry(the<obj_dog>(), {1950, 300});
  EXPECT_EQ(record(the<obj_dog>()).at("state"), 0);
}

TEST_F(Toys, TheCanWatersAFlowerAndTheHoseFillsItAgain) {
  auto& can = the<obj_bailer>();
  const Vec2 home = can.pos;
  give(can, the<obj_flower_1>());
  EXPECT_EQ(record(the<obj_flower_1>()).at("state"), 1);
  EXPECT_EQ(record(can).at("state"), 0);
  give(can, the<obj_hose>());
  EXPECT_EQ(record(can).at("state"), 1);
  EXPECT_EQ(can.pos, home);
  EXPECT_EQ(can.angle, 0);
  EXPECT_TRUE(at_hand(can) && at_hand(the<obj_flower_1>()));
}

TEST_F(Toys, ThePuddleStaysUntilItIsMoppedWithTheHoseOff) {
  tap(the<obj_hose>());
  EXPECT_TRUE(game.world().mixer().find("gh_objects_hose"));
  give(the<obj_cleaning>(), the<obj_water>());
  EXPECT_EQ(count<obj_water>(), 1);
  tap(the<obj_hose>());
  EXPECT_FALSE(game.world().mixer().find("gh_objects_hose"));
  restart();
  give(the<obj_cleaning>(), the<obj_water>());
  restart();
  EXPECT_EQ(count<obj_water>(), 0);
}

TEST_F(Toys, SandGoesFromTheBoxToTheBucketAndATapWhileItPoursLosesNothing) {
  auto& scoop = the<obj_scoop>();
  auto& bucket = the<SandBucket>();
  give(scoop, bucket);
  EXPECT_EQ(bucket.state, 1);
  give(scoop, the<obj_sandbox>());
  EXPECT_EQ(record(scoop).at("state"), 1);

  // Waits 2 frames, not 120, so that the tap lands in the middle of the pouring.
  give(scoop, bucket, 2);
  ASSERT_TRUE(bucket.playing("action_0"));
  tap(bucket);
  EXPECT_TRUE(at_hand(scoop));
  EXPECT_EQ(scoop.state, 0);
  tap(bucket);
  EXPECT_EQ(record(bucket).at("state"), 0);
}

TEST_F(Toys, PaintSpillsWhereThereIsRoomAndTheMopWipesItUp) {
  for (int taps = 0; taps < 3; ++taps) tap(the<obj_color_bucket_blue>());
  EXPECT_EQ(count<obj_color_stain>(), 1);
  EXPECT_EQ(the<obj_color_bucket_blue>().state, 0) << "its first stain is in the way of a second";
  restart();
  EXPECT_EQ(record(the<obj_color_stain>()).at("skin"), "blue");
  give(the<obj_cleaning>(), the<obj_color_stain>());
  EXPECT_THAT(profile().at("obj_color_stain"), testing::IsEmpty());
  EXPECT_TRUE(at_hand(the<obj_cleaning>()));
}

TEST_F(Toys, TheConeFallsOverOnlyWhereThereIsRoom) {
  auto& cone = the<obj_cone>();
  carry(cone, open_lawn);
  tap(cone);
  EXPECT_EQ(record(cone).at("state"), 1);
  tap(cone);
  // The ball lies 74 to the right, in the way of the fall, so the cone stays upright although the
  // tap still sounds.
  carry(the<obj_ball>(), cone.pos + Vec2{74, 0});
  tap(cone);
  EXPECT_EQ(record(cone).at("state"), 0);
  EXPECT_EQ(game.heard("gh_objects_cones"), 3);
}

TEST_F(Toys, StonesStackAndCloseTheGapWhenOneIsPulledOut) {
  const Vec2 base = the<obj_stone_big>().pos;
  // The drops are 5 off centre and a little high. The stones settle straight above the base, 30
  // for each one below, so the small stone is at 60 and comes down to 30 when the middle one goes.
  carry(the<obj_stone_medium>(), base + Vec2{5, -35});
  carry(the<obj_stone_small>(), base + Vec2{-5, -70});
  restart();
  EXPECT_EQ(the<obj_stone_small>().pos, (base + Vec2{0, -60}));

  carry(the<obj_stone_medium>(), {2850, 380});
  EXPECT_EQ(the<obj_stone_small>().pos, (base + Vec2{0, -30}));
  EXPECT_EQ(record(the<obj_stone_small>()).at("connected_to"), "obj_stone_big");
  EXPECT_EQ(record(the<obj_stone_medium>()).at("connected_from"), -4);
}

TEST_F(Toys, CollectorsThrowEverythingOutHoweverFastTheTapsAndTakeItBack) {
  for (obj_collector& collector : game.world().all<obj_collector>()) {
    SCOPED_TRACE(collector.kind());
    const auto full = record(collector).at("items");
    // Things lie in a collector by position, so those that are occupied and within its reach are
    // its own. As many are found as there are slots, so it starts full.
    std::vector<obj_item*> inside;
    for (obj_item& item : game.world().all<obj_item>()) {
      if (item.occupied() && collector.catches(item.pos)) inside.push_back(&item);
    }
    ASSERT_EQ(inside.size(), full.size());
    carry(collector, {2800, 380});
    look_at(collector.pos.x);

    // Each throw begins while the one before is still in the air.
    for (std::size_t taps = 0; taps < inside.size(); ++taps) tap(collector, 11);
    game.wait(long_enough);
    EXPECT_EQ(filled_slots(collector), 0);
    // Front first, so that none is hidden under one still lying there when it is pressed.
    std::ranges::sort(inside, {}, &Instance::depth);
    for (obj_item* item : inside) {
      EXPECT_TRUE(at_hand(*item));
      EXPECT_EQ(record(*item).at("item_index"), -1);
      give(*item, collector, 5);
    }
    // Slots are compared in order, so each kind has to be back in the slot it left.
    EXPECT_EQ(record(collector).at("items"), full);
    // Clears the place at (2800, 380) for the next collector.
    carry(collector, {2300, 570});
  }
}

TEST_F(Toys, AFullBasketRefusesAnAppleAndTheTreeStopsAtTen) {
  auto& apple = hanging_apple();
  // The basket begins full, so the apple it is given finds no slot.
  give(apple, the<AppleBasket>());
  EXPECT_EQ(apple.item_index, obj_item::no_slot);
  EXPECT_FALSE(record(apple).contains("spot_index"));
  for (int picks = 0; picks < 3; ++picks) carry(hanging_apple(), open_lawn);
  // New apples grow after the four that were picked, and the long wait would show an eleventh.
  game.wait(3000);
  EXPECT_EQ(count<obj_apple>(), 10);
}

TEST_F(Toys, TheMailboxGivesALetterAndTakesItBack) {
  auto& mailbox = the<obj_mailbox>();
  tap(mailbox);
  EXPECT_EQ(record(mailbox).at("mails").size(), 1);
  give(the<obj_mail>(), mailbox);
  EXPECT_EQ(count<obj_mail>(), 0);
  EXPECT_EQ(record(mailbox).at("state"), obj_mailbox::holds_letter);
  tap(mailbox);
  EXPECT_EQ(record(mailbox).at("state"), obj_mailbox::closed);
}

TEST_F(Toys, TheTrashCanSwallowsOneThingAtATime) {
  auto& trash = the<obj_trash>();
  const Ref<obj_apple> first = &hanging_apple();
  carry(*first, {500, 200});
  const Ref<obj_apple> second = &hanging_apple();
  carry(*second, {400, 200});

  // No wait here: the second apple arrives while the can is still busy with the first.
  give(*first, trash, 0);
  give(*second, trash);
  EXPECT_FALSE(first);
  ASSERT_TRUE(second);
  EXPECT_TRUE(at_hand(*second));
  give(*second, trash);
  EXPECT_FALSE(second);
  // A swallowed apple must leave the saved profile as well as the room.
  EXPECT_EQ(profile().at("obj_apple").size(), count<obj_apple>());
}

}  // namespace
}  // namespace wf::greenhouse
