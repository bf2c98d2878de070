/*
 * Plays the delivery game through a Driver that touches, drags and waits, and checks the hints, a
 * pause during a drag, the choice at the puddle and the developers' skip key. The tests start in
 * rm_race_to_shop, and those about the puddle gather the fruit first to get there. References are
 * kept while the game runs on, and one that has turned false tells that its instance is gone.
 */
#include "games/city_games/delivery/choose.hpp"
#include "games/city_games/delivery/journey.hpp"
#include "games/city_games/delivery/pick_up.hpp"
#include "games/city_games/delivery/shop.hpp"
#include "games/city_games/pausing.hpp"

namespace wf::city_games {
namespace {

using Fruit = obj_race_pick_up_item;
using Button = obj_race_choose_item;

// Collects the references before returning, so a caller can play on and lose instances without
// standing in the middle of a walk over the world.
template <class Kind>
std::vector<Ref<Kind>> every(Driver& game) {
  std::vector<Ref<Kind>> found;
  for (Kind& each : game.world().all<Kind>()) found.emplace_back(&each);
  return found;
}

void gather_fruit(Driver& game) {
  for (const auto& fruit : every<Fruit>(game)) game.drag(fruit->pos, Fruit::target_pos);
}

// The hint carries fruits[2], the last. Once the child takes fruits[1], the hint's fruit must be
// home within 10 frames and without the fail sound; the child's own miss then makes that sound
// once. With fruits[2] delivered, the last free fruit is fruits[1], and the next hint takes it.
TEST(Delivery, HintsCarryTheLastFreeFruitAndGiveWayToTheChild) {
  Driver game;
  game.go_to(rm_race_to_shop);
  const auto fruits = every<Fruit>(game);
  ASSERT_EQ(fruits.size(), 3);
  EXPECT_EQ(game.await<obj_drag_hand>(80)->drag_instance, fruits[2]);

  game.wait(16);
  EXPECT_FALSE(fruits[2]->at_home());
  game.down(fruits[1]->pos);
  game.wait(10);
  EXPECT_TRUE(fruits[1]->md);
  EXPECT_TRUE(fruits[2]->at_home());
  EXPECT_EQ(game.heard("gc_drag_fail"), 0);

  game.glide({300, 200});
  game.up();
  game.wait(20);
  EXPECT_TRUE(fruits[1]->at_home());
  EXPECT_EQ(game.heard("gc_drag_fail"), 1);

  game.drag(fruits[2]->pos - Vec2{0, 20}, Fruit::target_pos);
  EXPECT_EQ(game.await<obj_drag_hand>(151)->drag_instance, fruits[1]);
  EXPECT_EQ(game.heard("tmg_g9_flatbed_truck_vegetables_2"), 1);
  expect_clean(game);
}

TEST(Delivery, APauseLeavesTheFruitWhereItWasAndTheGameGoesOn) {
  Driver game;
  game.go_to(rm_race_to_shop);
  const auto fruit = game.await<Fruit>();
  game.down(fruit->pos);
  game.glide({500, 200});
  const Vec2 held_at = fruit->pos;
  // The finger is lifted while the pause room is open, so the fruit must be let go without the
  // game itself seeing the touch end.
  pause_in_mid_touch(game);
  game.wait(10);
  EXPECT_FALSE(fruit->md);
  EXPECT_EQ(fruit->pos, held_at);
  game.await<obj_drag_hand>(151);
  game.play();
  expect_clean(game);
}

TEST(Delivery, OnlyTheSunClearsThePuddleAndTheShopStopsInView) {
  on_every_screen([](Driver& game) {
    game.go_to(rm_race_to_shop);
    gather_fruit(game);
    // Only their order tells the buttons apart here: the first is the sun, the last the rain.
    const auto sun = game.await<Button>();
    const auto rain = every<Button>(game).back();
    const auto puddle = game.await<obj_race_choose_anm>();
    game.wait(21);

    game.tap(rain->pos);
    game.wait(30);
    ASSERT_TRUE(rain) << "a button at rest does not count as being on the puddle";

    game.await<obj_drag_hand>(151);
    game.wait(100);
    EXPECT_TRUE(sun->at_home());
    EXPECT_EQ(puddle->figure.animation(), "idle_0") << "the hint only shows the way";

    game.drag(rain->pos, puddle->box().centre());
    game.wait(40);
    EXPECT_FALSE(rain);
    EXPECT_EQ(game.heard("gc_drag_fail"), 1);
    EXPECT_EQ(puddle->figure.animation(), "idle_0");
    game.wait(150);
    EXPECT_FALSE(game.world().exists<obj_drag_hand>()) << "a drop on the puddle, even the wrong one, arms no hint";

    game.drag(sun->pos, puddle->box().centre());
    const auto shop = game.await<obj_race_shop>();
    game.wait_until([&] { return game.heard("tmg_g9_flatbed_truck_finish") > 0; });
    // In view means more than 200 ahead of the transport and still left of the camera's right
    // edge.
    EXPECT_GT(shop->box().left, game.world().find<obj_race_transport>()->pos.x + 200);
    EXPECT_LT(shop->box().right, game.world().camera.right);
    EXPECT_FALSE(puddle);
    game.until(rm_main_menu, 200);
    EXPECT_EQ(game.heard("tmg_g9_flatbed_truck_puddle"), 1);
  });
}

TEST(Delivery, TheSpaceKeySkipsOnlyForDevelopersAndNeverPastTheShop) {
  for (const Build build : {Build::player, Build::desktop}) {
    Driver game({.build = build});
    game.go_to(rm_race_to_shop);
    gather_fruit(game);
    game.await<Button>();
    // On the desktop build the three presses must bring exactly one shop, not one for each press;
    // in the player's build there is still none.
    for (int press = 0; press < 3; ++press) {
      game.key(Key::space);
      game.wait(2);
    }
    EXPECT_EQ(game.world().count<obj_race_shop>(), build == Build::desktop ? 1 : 0);
    expect_clean(game);
  }
}

}  // namespace
}  // namespace wf::city_games
