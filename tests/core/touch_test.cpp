/*
 * Puts fingers on small square pads and reads the order of events from the string each pad builds
 * up. Fingers that must act within one frame are put down with land, which leaves the frame to the
 * next driver call. Lower depths lie in front.
 */
#include "core/touch/screen_locker.hpp"
#include "support/bare_rooms.hpp"

namespace wf {
namespace {

/// A square 100 across that writes down its events: Press, Click, Release, Global press, Back key.
class Pad final : public mtObj {
 public:
  std::string events;
  std::function<void()> after_release;

 private:
  // The square reaches 50 each way from its position, so pads at the two test points do not
  // overlap.
  void on_create() override { mask = Mask::box(Rect::around({}, both(100))); }
  void on_press() override { events += 'P'; }
  void on_click() override { events += 'C'; }
  void on_global_press() override { events += 'G'; }
  void on_back_key() override { events += 'B'; }
  void on_release() override {
    events += 'R';
    if (after_release) after_release();
  }
};

class Touch : public testing::Test {
 protected:
  static constexpr Vec2 here{200, 200};
  static constexpr Vec2 there{600, 400};

  Ref<Pad> pad(Vec2 at, double depth = 0) { return game.world().create<Pad>(at, depth); }
  /// Puts a finger down without running a frame.
  void land(Vec2 at, int slot) {
    // The platform takes a finger's place as a share of the view, so the world position is
    // converted with the camera's corner and size.
    const Vec2 share = (at - game.world().camera.top_left()) / game.world().camera.size();
    game.platform().input.finger_down(slot, {share.x, share.y});
  }

  BareGame game;
};

TEST_F(Touch, TheFrontEnabledObjectTakesThePressAndOnlyOneAFrame) {
  const auto disabled = pad(here, -5);
  disabled->mt_enable = false;
  const auto first = pad(here);
  const auto twin = pad(here);
  const auto elsewhere = pad(there, 1);
  land(there, 1);
  game.tap(here);
  // The disabled pad in front is passed over, and of two pads at equal depth the one created first
  // wins. The finger on the far pad lands in the same frame and gets no press.
  EXPECT_EQ(first->events, "PCR");
  EXPECT_EQ(disabled->events + twin->events + elsewhere->events, "");
}

TEST_F(Touch, AFingerThatSlidesOffReleasesWithoutAClick) {
  const auto plain = pad(here);
  game.drag(here, there);
  EXPECT_EQ(plain->events, "PR");
  EXPECT_LT(distance(plain->mt_mouse, there), 0.01);
  EXPECT_FALSE(plain->mt_devId_p);
}

TEST_F(Touch, AGlobalObjectHearsEveryFingerAndItsOwnReleaseTwice) {
  const auto global = pad(here);
  global->mt_global = true;
  game.tap(there);
  game.tap(here);
  // The tap elsewhere gives G and R. The tap on the pad itself gives G, P, R, C, R, with the click
  // between the two releases.
  EXPECT_EQ(global->events, "GRGPRCR");
}

TEST_F(Touch, APressGoesBeneathWhatAReleaseHasJustDestroyed) {
  const auto doomed = pad(there, -1);
  const auto beneath = pad(there);
  pad(here)->after_release = [&] { doomed.destroy(); };
  game.down(here);
  // The new finger lands before the frame that lifts the old one, so the release destroys the
  // front pad just before the press looks for its target.
  land(there, 1);
  game.up();
  EXPECT_EQ(beneath->events, "P");
}

TEST_F(Touch, ALockerCoversEverythingButTheBackKeyFindsTheFrontTracker) {
  const auto behind = pad(here, -5000);
  const auto front = pad(there, -6000);
  behind->track_back_key = front->track_back_key = true;
  const auto owner = game.world().create<Witness>();
  // Hidden and created at depth 0, the locker still takes the tap from a pad at -5000.
  game.world().create<obj_screen_locker>({}, 0, owner->note("tap"))->visible = false;
  game.tap(here);
  game.key(Key::back);
  EXPECT_EQ(owner->notes.size(), 1);
  EXPECT_EQ(behind->events, "");
  EXPECT_EQ(front->events, "B");
}

}  // namespace
}  // namespace wf
