/*
 * Plays the last stage of railway puzzles, in which cars dragged from a bar into their slots build
 * up a train. The usual round is to wait with await_next_car until a car is active and its slot is
 * open, drag it there, and let the train run the animation of that step before the next car can be
 * taken. Other tests measure the bar against the train on several screens, read a manifest
 * straight from text, and check the drop distance, the idle hint and the keys of the developer's
 * build.
 */
#include "games/puzzles/railway_fixture.hpp"

namespace wf::final_train {
namespace {

using railway_puzzle::railway_game;

constexpr int metro = 6;
constexpr int last_stage = 14;

// Pairs a car with an open slot by their shared ind. The empty reference for no match lets
// await_next_car use the result as a condition; the other callers dereference it at once and so
// need that wait first.
Ref<CarSlot> slot_of(Driver& game, const TrainCar& car) {
  for (CarSlot& slot : game.world().all<CarSlot>()) {
    if (slot.ind == car.ind && !slot.placed()) return &slot;
  }
  return {};
}

// Takes a car whether or not it is active, which is how a test can catch one that is still waiting
// for the train to stop.
Ref<TrainCar> car_in_bar(Driver& game) { return game.await<TrainCar>(); }

Ref<AssembledTrain> train(Driver& game) { return game.await<AssembledTrain>(); }

/// Waits until the train stands still between two steps, with the next car in the bar and active.
Ref<TrainCar> await_next_car(Driver& game) {
  // A car alone is not enough: it comes into the bar inactive while the train still moves, and a
  // drag would then do nothing.
  game.wait_until(
      [&] {
        const auto car = game.world().find<TrainCar>();
        return car && car->active && slot_of(game, *car);
      },
      600, "the next car");
  // Looked up again because the reference found inside the condition ends with it.
  return game.world().find<TrainCar>();
}

TEST(FinalTrain, EachCarThatComesInStartsTheNextStepAndTheNextCarWaitsForItsEnd) {
  Driver game = railway_game();
  game.go_to(rm_game_puzzle, metro, last_stage);
  const TrainSet& set = *train_set(game.world(), "all_locomotive_subway");
  EXPECT_TRUE(train(game)->animation_pause) << "nothing of the train shows before its first car is in";
  for (int step = 1; step <= set.steps(); ++step) {
    SCOPED_TRACE(step);
    const Ref<TrainCar> car = await_next_car(game);
    // Steps count from 1 and cars from 0. Using the step as the car's index fits a train that
    // takes one car at each step, which the single slot checked next bears out.
    EXPECT_EQ(car->ind, set.cars[static_cast<std::size_t>(step - 1)].index);
    EXPECT_EQ(game.world().count<CarSlot>(), 1);
    game.drag(car->pos, slot_of(game, *car)->pos);
    // A speed above zero is the sign that the train has left its stop and the step's animation
    // runs.
    game.wait_until([&] { return train(game)->figure.speed > 0; }, 200, "the step");
    EXPECT_EQ(train(game)->figure.animation(), fmt::format("action_{}", step));
    EXPECT_FALSE(game.world().exists<CarSlot>());
    EXPECT_EQ(game.heard(fmt::format("trains_game/sounds/{}{}", set.str_snd, step)), 1);
    // The last step brings no further car, so waiting for one there would run out of time.
    if (step < set.steps()) {
      const Ref<TrainCar> next = car_in_bar(game);
      EXPECT_FALSE(next->active) << "until the train stops";
      const Vec2 waiting = next->pos;
      // The drag starts on the car itself, so an unchanged position shows that an inactive car
      // refuses the press.
      game.drag(waiting, {700, 320});
      EXPECT_EQ(next->pos, waiting);
    }
  }
  EXPECT_TRUE(game.world().find<TrainPuzzle>()->finish_game);
  // Heard once for each step but the last: a train of four steps gives 3.
  EXPECT_EQ(game.heard("trains_game/sounds/empty_snd"), set.steps() - 1);
  // Asked while the puzzle's room is still open, before the game moves on to the room that it
  // names.
  const std::optional<RoomId> next = next_room_trains(game.world());
  game.until(*next);
  expect_clean(game);
}

/// Where a car waiting in the bar shows.
Rect in_bar(const TrainCar& car) { return Rect::around(car.pos, car.sprite().opaque_box().size() * car.bar_scale()); }

// Edges that touch count as inside, so a car may stand flush with the bar or the screen.
bool inside(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

TEST(FinalTrain, AtEveryStopOfEveryTrainOnEveryScreenTheWaitingCarsShowWholeAndTheTrainStandsClearOfTheBar) {
  const PixelSize shapes[] = {{960, 720}, screens::tablet, screens::wide, {2400, 1080}};
  constexpr double clear_gap = 15;  // at the least, over and under the shade's end above the train
  bool some = false;
  int together = 0;  // stops at which two cars wait
  for (const int building : railway_buildings()) {
    for (const PixelSize size : shapes) {
      Driver game = railway_game({.size = size});
      game.go_to(rm_game_puzzle, building, stage_count(building) - 1);
      const Ref<TrainPuzzle> puzzle = game.world().find<TrainPuzzle>();
      // A building whose last stage has no train, or no set for it, is passed over; the check of
      // some at the end fails if that happened to all of them.
      if (!puzzle || !puzzle->train->set) continue;
      SCOPED_TRACE(testing::Message() << puzzle->machine_name << " at " << size);
      some = true;
      // Compares with 16:9 by cross-multiplying whole numbers: 2400 by 1080 gives 21600 against
      // 17280 and is wide, 960 by 720 gives 8640 against 11520 and is not.
      const bool wide = size.width * 9 >= size.height * 16;
      for (int step = 1; step <= puzzle->train->set->steps(); ++step) {
        SCOPED_TRACE(step);
        await_next_car(game);
        game.wait(30);  // the shade has come to rest
        const Rect view = puzzle->view();
        // bar_right and bar_bottom are positions in the room, so the view's corner is taken off to
        // get a size.
        const Rect bar = Rect::at(view.top_left(), {puzzle->bar_right() - view.left, puzzle->bar_bottom() - view.top});
        std::vector<Rect> cars;
        for (const TrainCar& car : game.world().all<TrainCar>()) {
          EXPECT_TRUE(inside(view, in_bar(car))) << "car " << car.ind << " is cut by the screen's edge";
          EXPECT_TRUE(inside(bar, in_bar(car))) << "car " << car.ind << " lies outside the bar's shade";
          // The car joins the list after this loop, so each pair is compared once and no car with
          // itself.
          for (const Rect& other : cars)
            EXPECT_FALSE(other.overlaps(in_bar(car))) << "car " << car.ind << " on another";
          cars.push_back(in_bar(car));
          // Where the screen is wide, two cars have room beside each other over the train if not one above the other.
          if (wide) {
            EXPECT_EQ(car.fit, 1) << "car " << car.ind << " waits smaller than it need";
          }
        }
        together += cars.size() > 1;
        const AssembledTrain& train = *puzzle->train;
        std::optional<double> train_top;
        for (const Rect& piece : train.figure.piece_boxes(train.placement())) {
          // Pieces wholly to the left or right of the bar cannot meet its shade. While the
          // animation is paused nothing of the train shows, so train_top stays empty and the
          // checks of the gap are left out.
          if (train.animation_pause || piece.left >= bar.right || piece.right <= bar.left) continue;
          EXPECT_GE(piece.top, bar.bottom) << "the train stands under the bar's shade";
          // The smallest top is the highest point of the train, since heights grow downwards.
          train_top = std::min(train_top.value_or(piece.top), piece.top);
        }
        if (train_top && !cars.empty()) {
          // The shade ends midway between the cars over the train and the train, clear of both.
          const double cars_bottom = std::ranges::max(cars, {}, &Rect::bottom).bottom;
          EXPECT_GE(bar.bottom - cars_bottom, clear_gap) << "the shade ends by the cars";
          EXPECT_GE(*train_top - bar.bottom, clear_gap) << "the shade ends by the train";
          EXPECT_NEAR(bar.bottom - cars_bottom, *train_top - bar.bottom, 1) << "the shade ends off the gap's middle";
        }
        // The step runs when its last car is in, so all of them are placed here before the outer
        // loop asks for the next step's cars.
        for (int car = 0; car < puzzle->train->set->cars_in_step[static_cast<std::size_t>(step - 1)]; ++car) {
          const Ref<TrainCar> next = await_next_car(game);
          game.drag(next->pos, slot_of(game, *next)->pos);
          // A car that has gone in is removed from the world, which empties the reference.
          game.wait_until([&] { return !next; }, 300, "the car in");
        }
      }
    }
  }
  EXPECT_TRUE(some) << "some train is drawn";
  EXPECT_GT(together, 0) << "some step offers two cars";
}

TEST(FinalTrain, ItsManifestGivesTheStepsAndTheCarsThatStepsOfferTogetherStandAboutTheBarsMiddle) {
  // Cars that share an animation share a step, so action_2 makes the middle step one of two cars.
  const TrainSet set = read_train_manifest(R"({"name": "all_locomotive_test", "sound": "test/engine_", "cars": [
      {"index": 16, "picture": "cars/loco", "animation": "action_1", "slot": [113, 11]},
      {"index": 17, "picture": "cars/coach", "animation": "action_2", "slot": [319, 27]},
      {"index": 18, "picture": "cars/diner", "animation": "action_2", "slot": [-25, 26]},
      {"index": 19, "picture": "cars/wagon", "animation": "action_3", "slot": [72, 26]}]})");
  EXPECT_EQ(set.str_snd, "test/engine_");
  EXPECT_THAT(set.cars_in_step, testing::ElementsAre(1, 2, 1));
  struct Expected {
    int index;
    Vec2 at;
    double bar_y;
  };
  // For index 18 the slot [-25, 26] gives 512 - 25 = 487 and 288 + 26 = 314. A car alone in its
  // step waits at height 288, and the pair waits 100 above and 100 below that.
  const Expected cars[] = {{16, {625, 299}, 288}, {17, {831, 315}, 188}, {18, {487, 314}, 388}, {19, {584, 314}, 288}};
  ASSERT_EQ(set.cars.size(), std::size(cars));
  for (std::size_t car = 0; car < set.cars.size(); ++car) {
    EXPECT_EQ(set.cars[car].index, cars[car].index);
    EXPECT_EQ(set.cars[car].at, cars[car].at) << "the slots count from the train, which stands at (512, 288)";
    EXPECT_EQ(set.cars[car].bar_y, cars[car].bar_y);
  }
  // In turn: no cars at all, a car without its animation and slot, a slot number that is valid
  // JSON but absurdly large, and text that breaks off.
  for (const std::string_view damaged : {R"({"name": "x", "sound": "s", "cars": []})",
                                         R"({"name": "x", "sound": "s", "cars": [{"index": 1, "picture": "p"}]})",
                                         R"({"name": "x", "sound": "s", "cars": [{"index": 1, "picture": "p",
                                             "animation": "action_1", "slot": [1e300, 0]}]})",
                                         "[1, 2"}) {
    EXPECT_THROW(read_train_manifest(damaged), std::runtime_error) << damaged;
  }
}

TEST(FinalTrain, ACarLetGoAt80PxFliesBackThreeTimesFasterThanOneGoesIn) {
  // The two distances stand on either side of the limit: 79 goes in, and 80 itself already counts
  // as too far.
  for (const double away : {79.0, 80.0}) {
    SCOPED_TRACE(away);
    Driver game = railway_game();
    game.go_to(rm_game_puzzle, metro, last_stage);
    const Ref<TrainCar> car = await_next_car(game);
    const Ref<CarSlot> slot = slot_of(game, *car);
    game.down(car->pos);
    // The press was on the car's own position, so the offset from the slot is also the car's
    // distance from it.
    game.glide(slot->pos + Vec2{away, 0});
    game.up();
    const Vec2 let_go = car->pos;
    game.wait();
    const bool in = away < 80;
    // Measures the first frame after letting go: about 10 towards the slot, or about 30 back to
    // the bar.
    EXPECT_NEAR(distance(car->pos, let_go), in ? 10 : 30, 0.5);
    // The empty reference is tested first because a car that went in no longer exists to be asked.
    game.wait_until([&] { return !car || !car->following(); }, 300, "the car at rest");
    EXPECT_EQ(static_cast<bool>(car), !in) << "a car that is in is part of the train";
    EXPECT_EQ(train(game)->figure.speed > 0, in);
    EXPECT_EQ(game.heard("trains_game/sounds/gc_drag_fail"), in ? 0 : 1);
  }
}

TEST(FinalTrain, AnIdleHintShowsTheTopCarItsSlotUntilACarIsTaken) {
  Driver game = railway_game();
  game.go_to(rm_game_puzzle, metro, last_stage);
  const Ref<TrainCar> car = await_next_car(game);
  // The wait allows 8 * 30 + 5 = 245 frames for the hint to come.
  const auto hint = game.await<obj_hand_tr>(8 * 30 + 5);
  EXPECT_EQ(hint->pos, car->pos);
  EXPECT_EQ(hint->target, slot_of(game, *car)->pos);
  game.drag(car->pos, slot_of(game, *car)->pos);
  EXPECT_FALSE(game.world().exists<obj_hand_tr>()) << "a press takes the hint away";
}

TEST(FinalTrain, OnlyADevelopersKeysStartAStepOrShowTheWaitingTrain) {
  for (const Build build : {Build::desktop, Build::player}) {
    Driver game = railway_game({.build = build});
    game.go_to(rm_game_puzzle, metro, last_stage);
    game.key(Key::f7);
    // Both builds get the same keys; in the player's build they have to change nothing.
    EXPECT_EQ(train(game)->test_visible, build == Build::desktop);
    game.key(Key::f6);
    game.wait();
    EXPECT_EQ(train(game)->figure.speed > 0, build == Build::desktop);
    game.key(Key::f6);  // a step under way is not started again
    EXPECT_EQ(game.heard("trains_game/sounds/h6/snd_building/h6_train_engine_1"), build == Build::desktop ? 1 : 0);
  }
}

}  // namespace
}  // namespace wf::final_train
