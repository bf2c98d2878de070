/*
 * Scrolls, pinches and taps in the town with simulated fingers and checks where the camera ends
 * up. Places are given as shares of the screen and turned into room coordinates from the camera of
 * that moment, so they have to be worked out again after it moves.
 */
#include "hub/map/camera.hpp"

#include "hub/events/event_controller.hpp"
#include "hub/events/event_label.hpp"
#include "hub/labels/pointer.hpp"
#include "hub/town_fixture.hpp"
#include "hub/traffic/car.hpp"

namespace wf::hub {
namespace {

class Camera : public TownTest {
 protected:
  void SetUp() override { start(3); }

  Rect sight() { return world().camera; }
  /// A place on the screen, from (0, 0) to (1, 1), in the room as it is shown now.
  Vec2 at(double x, double y) { return sight().top_left() + sight().size() * Vec2{x, y}; }
  double zoom() { return menu_zoom_size(world()); }

  /// Two fingers over the sea that go from one distance apart to another, in widths of the screen.
  void pinch(double from, double to) {
    // The first finger stays put and the second does the moving. The zoom goes by the ratio of the
    // two distances, so from 0.2 to 0.25 it becomes 0.2 / 0.25 = 0.8 of what it was.
    game.down(at(0.5, 0.05), 0);
    game.down(at(0.5 + from, 0.05), 1);
    game.glide(at(0.5 + to, 0.05), 5, 1);
    game.lift_all();
  }
};

TEST_F(Camera, FollowsTheFingerCoastsAndIsFoundWhereItWasLeft) {
  game.down(at(0.9, 0.1));
  game.glide(at(0.9, 0.1) - Vec2{600, 0}, 3);
  EXPECT_NEAR(sight().left, 600, 1);
  game.up();
  game.wait(40);
  const Rect left_at = sight();
  // The coasting adds up as 80, 77, 74 and so on down to 5, which is 26 terms and 85 × 26 / 2 =
  // 1105 px. The camera ends at 1705, well within the 40 frames waited.
  EXPECT_NEAR(left_at.left, 600 + (80 + 5) * 26 / 2, 1);

  game.go_to(rm_wash);
  finish_game();
  EXPECT_EQ(sight(), left_at);
}

TEST_F(Camera, HoldsStillUnderAFingerThatRestsBetweenPixels) {
  const Rect before = sight();
  // The comparison is exact, so even a fraction of a pixel lost in rounding the finger's place
  // would show.
  for (const Vec2 finger : {Vec2{500.5, 20.5}, Vec2{500.25, 20.75}}) {
    game.down(finger);
    game.wait(30);
    game.up();
    EXPECT_EQ(sight().top_left(), before.top_left()) << "under a finger at " << finger.x << ", " << finger.y;
  }
}

TEST_F(Camera, PinchesWithinItsRangeAndStaysOnTheMap) {
  pinch(0.2, 0.25);
  EXPECT_NEAR(zoom(), 0.8, 0.01);
  // By the ratio alone this would give 0.8 × 0.1 / 0.4 = 0.2, but the zoom stops at 0.5.
  pinch(0.1, 0.4);
  EXPECT_EQ(zoom(), 0.5);
  // Both fingers on one point make a distance of zero, which must leave the zoom as it is.
  pinch(0, 0);
  EXPECT_EQ(zoom(), 0.5);
  // Closing the fingers completely zooms out until the view is as high as the map, and no further.
  pinch(0.4, 0);
  EXPECT_NEAR(sight().top, map_area.top, 0.01);
  EXPECT_NEAR(sight().bottom, map_area.bottom, 0.01);
  EXPECT_GE(to_map(world(), sight().top_left()).x, 0);
}

TEST_F(Camera, DoesNotPinchUnderACarInTheHandAndPinchesAgainOnceItIsGone) {
  const auto second_finger = [&] {
    game.down(at(0.3, 0.05), 1);
    game.glide(at(0.1, 0.05), 5, 1);
    game.up(1);
  };
  guide.pick_up_any(world().camera.centre());
  second_finger();
  EXPECT_EQ(zoom(), 1) << "a carried car";

  // A car that goes while it is carried leaves the camera free.
  for (auto& car : world().all<obj_main_menu_car>()) {
    if (car.in_hand()) car.destroy();
  }
  // The car is gone for the other objects only after a frame, and the fingers are lifted so that
  // the pinch starts afresh.
  game.wait();
  game.lift_all();
  pinch(0.4, 0.2);
  EXPECT_NE(zoom(), 1);
}

TEST_F(Camera, APointerLeadsToItsLabelAndADragFromThereIsNoTap) {
  const auto label = world().find<obj_main_menu_event_label>();
  Ref<obj_main_menu_event_pointer> pointer;
  for (auto& it : world().all<obj_main_menu_event_pointer>()) {
    if (it.parent == label.get()) pointer = &it;
  }
  ASSERT_TRUE(pointer->visible);
  guide.tap(pointer);
  game.wait(35);
  EXPECT_NEAR(sight().centre().x, label->pos.x, 2);
  EXPECT_FALSE(pointer->visible);

  // The drag begins on the label itself. Had it counted as a tap, the 40 frames would show the
  // town being left for the label's game.
  game.drag(label->face(), label->face() + Vec2{60, 0});
  game.wait(40);
  EXPECT_TRUE(game.in_room(rm_main_menu));
}

TEST_F(Camera, EveryPointerCanBeSeenAndTouchedHoweverManyThereAre) {
  for (int row = 0; row < world().state<MapEvents>().count(); ++row) activate_event(world(), row);
  game.wait(600);  // for customers to come to the services
  std::vector<Vec2> places;
  for (const auto& pointer : world().all<obj_main_menu_event_pointer>()) {
    if (!pointer.visible) continue;
    EXPECT_TRUE(sight().contains(pointer.pos));
    // Each pointer is compared with those before it, so each pair is measured once.
    for (const Vec2 other : places) EXPECT_GT(distance(pointer.pos, other), 24);
    places.push_back(pointer.pos);
  }
  EXPECT_GE(places.size(), 13u);
}

}  // namespace
}  // namespace wf::hub
