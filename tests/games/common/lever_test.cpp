/*
 * Runs a lever by itself in a bare room, to test its grooves, its slide back, its hint and its
 * fades apart from any vehicle's story. lever_alone builds the world, and its owner object makes
 * the tracing controller and answers the two callbacks, so that a new way follows each pull
 * without end. The tests then drive the lever by touch and compare its place with the corners of
 * its way.
 */
#include "drive/players/lever.hpp"

#include <fmt/core.h>

#include "core/art/loading.hpp"
#include "core/touch/dispatcher.hpp"
#include "engine/graphics/mask.hpp"
#include "games/common/lever/tracing_controller.hpp"
#include "support/gameplay.hpp"

namespace wf {
namespace {

/// Owns a lever, and puts the next way on the panel each time it has been pulled.
class obj_lever_owner final : public GameObject {
 public:
  explicit obj_lever_owner(int way) : way(way) {}
  int pulls = 0;

 private:
  void on_create() override {
    tracing = create<obj_tracing_controller>({}, 0, way);
    tracing->on_lever_done = {this, [this] {
                                ++pulls;
                                // Hides and shows in one call, so the next lever is already asked
                                // for while the old one leaves; the way itself changes only in
                                // on_lever_gone.
                                tracing->hide_lever();
                                tracing->show_lever();
                              }};
    // The remainder keeps the result between 1 and lever_ways: a start at way 1 brings 2 next, and
    // a start at the last way wraps round to 1.
    tracing->on_lever_gone = {this, [this] { tracing->replace_way(way++ % lever_ways + 1); }};
    tracing->show_lever();
  }

  int way;
  Ref<obj_tracing_controller> tracing;
};

/// A game of nothing but a lever, set up as in that room.
Driver::Start lever_alone(RoomId room, int way) {
  // Captures by value, since the lambda runs after this function has returned and its parameters
  // are gone.
  return [=](World& world) {
    world.before_entry = setup_view;
    world.add_room({room, [way](World& entered) {
                      entered.create<obj_mtPool>();
                      entered.create<obj_lever_owner>({}, 0, way);
                    }});
    world.start(room);
  };
}

TEST(Lever, EveryWayCanBeTracedSlidingOrFadingOnEveryScreen) {
  for (const RoomId room : {rm_rescue, rm_building}) {
    for (const PixelSize size : screens::all) {
      SCOPED_TRACE(testing::Message() << room.name << " at " << size);
      Driver game({.size = size}, Rendering::never, lever_alone(room, lever_ways));
      // Starts at the last way and pulls once more than there are ways, so the order is last, 1, 2
      // and so on to the last again. That covers each way and the wrap.
      for (int pull = 0; pull <= lever_ways; ++pull) players::trace_lever(game);
      game.wait(30);
      EXPECT_EQ(game.world().find<obj_lever_owner>()->pulls, lever_ways + 1);
      EXPECT_GT(game.heard(lever_move_sound), 0);
      expect_clean(game);
    }
  }
}

TEST(Lever, EachGrooveIsDrawnAlongItsWay) {
  // The panel's picture is centred on the place for which the ways are written.
  constexpr Vec2 panel{900, 350};
  constexpr double half_groove = 30;  // with its outline and shade
  Driver game({}, Rendering::never, lever_alone(rm_building, 1));
  for (int pick_way = 1; pick_way <= lever_ways; ++pick_way) {
    SCOPED_TRACE(testing::Message() << "way " << pick_way);
    const LeverWay way = lever_way(pick_way, panel);
    // path_point leaves out the place where the lever starts, so it is put in front; otherwise the
    // first leg would go unchecked.
    std::vector<Vec2> corners{way.lever_pos};
    corners.insert(corners.end(), way.path_point.begin(), way.path_point.end());
    const Mask groove =
        Mask::of(loadSprite(game.world(), fmt::format("city_minigame/tracing/way_{}.png", pick_way)), 128);
    for (std::size_t leg = 1; leg < corners.size(); ++leg) {
      for (double share = 0; share <= 1; share += 0.05) {
        const Vec2 point = lerp(corners[leg - 1], corners[leg], share);
        // The mask is measured from the picture's centre, hence the panel's place is taken off the
        // point.
        EXPECT_TRUE(groove.contains(point - panel)) << point.x << ", " << point.y;
      }
    }
    const Rect reach = Rect::holding(corners).grown(half_groove).moved(-panel);
    // Joining the two leaves reach unchanged only if the drawn groove lies wholly inside it.
    // Corners from x 800 to 1000 give 770 to 1030 when grown by 30, and -130 to 130 about the
    // panel.
    EXPECT_EQ(groove.bounds()->joined(reach), reach) << "the groove strays from its way";
  }
}

TEST(Lever, LetGoItSlidesBackAlongTheGrooveToTheStartOrTheSecondCorner) {
  struct Case {
    int way;
    int corners;
    bool keeps_second;
  };
  // On way 5 one corner is not enough to keep any ground, but from the second corner on the lever
  // falls back to vertex(1), even when it had come as far as the fourth.
  for (const Case& each : {Case{2, 1, false}, Case{5, 1, false}, Case{5, 2, true}, Case{5, 4, true}}) {
    SCOPED_TRACE(testing::Message() << "way " << each.way << " after " << each.corners);
    Driver game({}, Rendering::never, lever_alone(rm_building, each.way));
    const Ref<obj_lever> lever = players::await_lever(game);
    std::vector<Vec2> points = lever->way.path_point;
    points.insert(points.begin(), lever->way.lever_pos);
    const Path groove = Path::through(points);

    game.down(lever->pos);
    for (int corner = 0; corner < each.corners; ++corner) {
      game.move(lever->way.vertex(corner));
      // Gives the lever time to reach this corner before the finger goes on, as it follows the
      // groove and does not jump.
      game.wait(25);
    }
    game.up();
    while (lever->following()) {
      // Taps during the slide must not catch the lever or push it off the groove, from which it
      // may stray less than 1.
      game.tap(lever->pos);  // an impatient child
      ASSERT_LT(distance(lever->pos, groove.at(groove.progress_near(lever->pos)).pos), 1);
    }
    EXPECT_EQ(lever->pos, each.keeps_second ? lever->way.vertex(1) : lever->way.lever_pos);
    players::trace_lever(game);
  }
}

TEST(Lever, HintsAtTheNextStretchUntilItIsHeldAndCannotBeShortCut) {
  Driver game({}, Rendering::never, lever_alone(rm_building, 5));
  const Ref<obj_lever> lever = players::await_lever(game);
  EXPECT_EQ(game.await<obj_drag_hand>(61)->target, lever->way.vertex(0));

  game.down(lever->pos);
  game.move(lever->way.vertex(3));
  // Longer than the 151 within which the hint returns below, so its absence here is due to the
  // finger that still holds the lever.
  game.wait(200);
  EXPECT_FALSE(game.world().exists<obj_drag_hand>());
  // The finger went straight to the fourth corner, yet the lever still has the first one ahead of
  // it.
  EXPECT_EQ(lever->segment_end(), lever->way.vertex(0));
  game.up();
  game.await<obj_drag_hand>(151);
}

}  // namespace
}  // namespace wf
