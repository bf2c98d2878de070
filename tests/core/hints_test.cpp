/*
 * Plays the hint hands, the effects and a hose in a bare game, and holds them to exact frames,
 * places or pixels. A Witness hands out callbacks that note a name with the frame in which they
 * were called, and the tests compare those notes after waiting. References to a hand or an effect
 * turn false once it has gone.
 */
#include "core/effects/effects.hpp"
#include "core/helpers/base_object.hpp"
#include "core/hints/hand_scripts.hpp"
#include "core/hints/timed_hands.hpp"
#include "core/hoses/hose.hpp"
#include "support/bare_rooms.hpp"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Hints, TapHandKeepsItsBeatAndComesAlone) {
  BareGame game;
  const auto witness = game.world().create<Witness>();
  const ClickHint hint{witness->note("show"), witness->note("hide"), witness->note("down"), witness->note("up")};
  const auto hand = hand_builder(game.world(), {100, 100}, hint);
  // While the first hand lives, asking for another yields none.
  EXPECT_FALSE(hand_builder(game.world(), {}, ClickHint{}));
  game.wait(40);
  EXPECT_FALSE(hand);
  EXPECT_THAT(witness->notes, ElementsAre(Pair("down", 10), Pair("show", 10), Pair("up", 20), Pair("hide", 39)));
}

TEST(Hints, DragHandCarriesItsLoadAndLeavesItAtTheTarget) {
  struct Case {
    Vec2 target;
    int release_frame;
    bool load_lost = false;  ///< the load is destroyed halfway, earlier in the frame than the hand's step
  };
  // A drag of 300 releases at frame 34 and one of no length at frame 15, so the journey itself
  // takes 19 frames. Losing the load on the way must not change the release.
  for (const Case& drag : {Case{{400, 100}, 34}, {{100, 100}, 15}, {{400, 100}, 34, true}}) {
    BareGame game;
    World& world = game.world();
    const auto witness = world.create<Witness>();
    const auto load = world.create<obj_empty>();
    // Created before the hand, so that its step comes first and the hand meets a load already gone
    // in that same frame.
    const auto thief = world.create<base_object>();
    if (drag.load_lost) {
      thief->onStep = [&](base_object&) {
        if (load && load->pos.x > 250) load.destroy();
      };
    }
    const auto hand =
        hand_builder(world, {100, 100}, {.drag_instance = load, .target = drag.target, .on_up = witness->note("up")});
    game.wait(60);
    EXPECT_FALSE(hand);
    EXPECT_EQ(static_cast<bool>(load), !drag.load_lost);
    if (load) {
      EXPECT_EQ(load->pos, drag.target);
    }
    EXPECT_THAT(witness->notes, ElementsAre(Pair("up", drag.release_frame)));
  }
}

TEST(Hints, HandHiddenBeforeItHasShownStillGoes) {
  BareGame game;
  const auto hand = hand_builder(game.world(), {}, ClickHint{});
  game.wait(4);
  // A tap hand first shows at frame 10, as the first test notes, so at frame 4 it has yet to
  // appear.
  hand->show = false;
  game.wait(4);
  EXPECT_FALSE(hand);
}

TEST(Hints, ScriptedDragEasesToItsTargetAndTellsWhenItGoes) {
  BareGame game;
  const auto witness = game.world().create<Witness>();
  when_scripted_hand_goes(game.world(), witness->note("gone"));
  const auto hand = helper_dnd(game.world(), {100, 100}, {280, 100});
  game.wait_until([&] { return hand->id_hand_act == HandAction::move; });
  const auto began = game.frame();
  game.wait_until([&] { return hand->id_hand_act == HandAction::release; });
  // Counted from the frame in which the move is first seen, so the time spent appearing is left
  // out.
  EXPECT_EQ(game.frame() - began, 56);
  EXPECT_NEAR(hand->pos.x, 280, 2);

  game.key(Key::back);  // it waits out a pause
  game.until(rm_pause);
  game.key(Key::back);
  game.until(bare_room);
  EXPECT_TRUE(hand);
  game.wait(40);
  EXPECT_FALSE(hand);
  // Leaving for the pause room and coming back must not count as the hand's going.
  EXPECT_EQ(witness->notes.size(), 1);
}

TEST(Effects, OnePulseAtATimeAndAShakeComesHome) {
  BareGame game;
  const auto thing = game.world().create<Witness>({200, 100});
  const auto beat = pulse(*thing, {.base_scale = 0.75, .duration = 2 * std::numbers::pi});
  EXPECT_FALSE(pulse(*thing));
  shake(*thing, 3, 2, 0.25);
  game.wait(7);
  EXPECT_GT(thing->pos.x, 210);
  // With the 7 frames before, this makes 48: the pulse is still alive then and gone on the next,
  // with the scale back at 1 and not at its base of 0.75.
  game.wait(41);
  EXPECT_TRUE(beat);
  game.wait();
  EXPECT_FALSE(beat);
  EXPECT_EQ(thing->scale, both(1));
  EXPECT_DOUBLE_EQ(thing->pos.x, 200);
}

class HosePipe final : public GameObject {
 public:
  Hose hose;
  double shift = 0;

 private:
  void on_draw(Canvas& canvas) override {
    canvas.fill(view(), {colours::black});
    // Each end point is given twice, which makes the curve a level line at y 300.
    hose.draw(canvas, {{100, 300}, {100, 300}, {900, 300}, {900, 300}}, alpha, shift);
  }
};

TEST(Hose, HasItsWidthAtRestAndSwellsWhileItFlows) {
  BareGame game(bare_room, {.size = {1024, 575}}, Rendering::on_demand);
  const auto pipe = game.world().create<HosePipe>({}, -1);
  const auto thickness = [&](Hose::Form form, double shift) {
    pipe->hose = Hose(form, pipe->builtin("spr_bar_line"), 20);
    pipe->shift = shift;
    game.wait();
    const Image screen = game.screen();
    int lit = 0;
    // Counts down the column at x 500, four bytes to a pixel. The ground is black, so any red at
    // all belongs to the hose. The 1024 is the width of the screen set above and must change with
    // it.
    for (int y = 250; y < 350; ++y) lit += screen.pixels.at(4 * (y * 1024 + 500)) > 0;
    return lit;
  };
  EXPECT_EQ(thickness(Hose::Form::plain, 0), 20);
  EXPECT_EQ(thickness(Hose::Form::flowing, -1), 20);
  EXPECT_GT(thickness(Hose::Form::flowing, 0.75), 26);
}

}  // namespace
}  // namespace wf
