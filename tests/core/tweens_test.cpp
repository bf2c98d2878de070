/*
 * Checks the easing curves at known points, then tweens run by a game at its own frame rate. The
 * witness notes each callback with its frame, which shows when a tween ended, whether by itself,
 * by being cancelled or after its object was destroyed.
 */
#include "support/bare_rooms.hpp"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Easings, RunFromZeroToOneThroughTheirKnownPoints) {
  struct Case {
    Easing ease;
    double at_a_quarter;
    double at_three_quarters;
  };
  // Several curves leave the range from 0 to 1 on their way, as easeOutBack does at 1.06414, so
  // the values must not be clamped. The InOut curves are symmetric: their two values add up to 1,
  // as -0.09968 + 1.09968 does.
  const Case cases[] = {
      {easeInOutCubic, 0.0625, 0.9375},
      {easeOutBack, 0.81741, 1.06414},
      {easeInOutBack, -0.09968, 1.09968},
      {easeOutBounce, 0.47266, 0.97266},
      {easeOutExpo, 0.82322, 0.99448},
      {easeInElastic, -0.00552, 0.08839},
      {easeOutElastic, 0.91161, 1.00552},
      {easeInOutElastic, 0.01197, 0.98803},
      {tween_easeOutBounce(0.3), 0.09379, 0.84410},
  };
  for (const Case& known : cases) {
    EXPECT_NEAR(known.ease(0), 0, 1e-9);
    EXPECT_NEAR(known.ease(0.25), known.at_a_quarter, 1e-5);
    EXPECT_NEAR(known.ease(0.75), known.at_three_quarters, 1e-5);
    EXPECT_NEAR(known.ease(1), 1, 1e-9);
  }
}

TEST(Tweens, EndExactlyAndCallBackHoweverTheyEnd) {
  BareGame game;
  const auto witness = game.world().create<Witness>();
  const auto mover = game.world().create<obj_empty>();
  const auto doomed = game.world().create<obj_empty>();
  mover->tween_x(0.1, 0.3, 0.5, easeOutBack, witness->note("arrived"));
  mover->tween_y(0, 7, 0, easeLinear, witness->note("instant"));
  doomed->tween_x(0, 1, 1, easeLinear, witness->note("orphan"));
  const auto fading = mover->tween_alpha(1, 0, 1, easeLinear, witness->note("cancelled"));
  game.wait(6);
  fading.destroy();
  doomed.destroy();
  game.wait(30);
  // Compared exactly: the tween has to finish on its target itself and not on a sum of rounded
  // steps.
  EXPECT_EQ(mover->pos, (Vec2{0.3, 7}));
  // Cancelled after 6 of 30 frames, the fade stays where it was: 1 - 6 / 30 = 0.8. Its callback
  // comes at once, while that of the destroyed object waits for the tween's full time, frame 30.
  EXPECT_NEAR(mover->alpha, 0.8, 1e-9);
  EXPECT_THAT(witness->notes,
              ElementsAre(Pair("instant", 1), Pair("cancelled", 6), Pair("arrived", 15), Pair("orphan", 30)));
}

TEST(Tweens, CountSecondsOfTheRoomsOwnFrames) {
  constexpr RoomId deck{"deck"};
  BareGame game;
  game.world().add_room({.id = deck, .enter = add_pause_button, .speed = 60});
  game.go_to(deck);
  const auto witness = game.world().create<Witness>();
  game.world().create<obj_empty>()->tween_x(0, 1, 0.5, easeLinear, witness->note("arrived"));
  const auto before = game.device().now();
  game.wait(40);
  // Half a second at this room's speed of 60 is 30 frames, where the same tween took 15 in the
  // test above.
  EXPECT_THAT(witness->notes, ElementsAre(Pair("arrived", 30)));
  // The driver's clock moves on with the room's frames.
  EXPECT_NEAR(std::chrono::duration<double>(game.device().now() - before).count(), 40.0 / 60, 1e-6);
}

}  // namespace
}  // namespace wf
