/*
 * Follows touches and keys from the moment they arrive to what a frame of the game sees. Controls
 * turns SDL events into finger slots and positions on the picture, by way of a Letterbox, and
 * hands them to an Input. Input brings them out at begin_frame(), so the tests call that before
 * they look at fingers or keys.
 */
#include <SDL_events.h>
#include <gtest/gtest.h>

#include "platform/window/controls.hpp"

namespace wf {
namespace {

/// One letter a frame: Down, held, Up or nothing.
std::string story_of_slot_0(Input& input, int frames) {
  std::string story;
  for (int frame = 0; frame < frames; ++frame) {
    input.begin_frame();
    const Finger& finger = input.finger(0);
    // Down and up are asked before held, so the frame in which a finger lands reads 'D' whether or
    // not held is set too.
    story += finger.went_down ? 'D' : finger.went_up ? 'U' : finger.held ? 'h' : '-';
  }
  return story;
}

SDL_Event finger_event(Uint32 type, int finger, float x = 0.5F, float y = 0.5F) {
  return {.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}};
}

TEST(Input, TapsQuickerThanAFrameAreAllSeenEachWhereItLanded) {
  Input input;
  // All four events come before the first frame. Frame 1 shows the landing at 0.1, frame 2 the
  // lift at the moved 0.2, and frame 3 the second tap, so neither tap is lost.
  input.finger_down(0, {0.1, 0.1});
  input.finger_move(0, {0.2, 0.2});
  input.finger_up(0);
  input.finger_down(0, {0.9, 0.9});

  EXPECT_EQ(story_of_slot_0(input, 1), "D");
  EXPECT_EQ(input.finger(0).at.x, 0.1);
  EXPECT_EQ(story_of_slot_0(input, 1), "U");
  EXPECT_EQ(input.finger(0).at.x, 0.2);
  EXPECT_EQ(story_of_slot_0(input, 2), "Dh");
  input.release_all();
  // A second release adds no second lift: the story is "U-", not "UU".
  input.release_all();
  EXPECT_EQ(story_of_slot_0(input, 2), "U-");
}

TEST(Input, AChildsKeyboardHasOnlyTheBackKeyAndItDoesNotRepeat) {
  Input input(false);
  // Tab is dropped and the repeated back is reported once. Its release, though it also comes
  // before the first frame, is kept for the second.
  for (const Key key : {Key::tab, Key::back, Key::back}) input.key_down(key);
  input.key_up(Key::back);

  input.begin_frame();
  EXPECT_EQ(input.pressed_keys(), std::vector{Key::back});
  input.begin_frame();
  EXPECT_EQ(input.released_keys(), std::vector{Key::back});
  EXPECT_FALSE(input.pressed(Key::back));
}

TEST(Controls, FiveFingersKeepTheirSlotsAndASixthIsIgnored) {
  // Window and picture have the same shape, so there are no bars and positions pass through
  // unchanged.
  const Letterbox box{{100, 100}, {100, 100}};
  Input input;
  Controls controls(input);
  // Fingers 10 to 14 take slots 0 to 4, and 15 finds none free. Below, lifting 12 therefore
  // empties slot 2 and moving 14 changes slot 4, while the motion of 15 and the mouse button's
  // release must change nothing.
  for (int finger = 10; finger < 16; ++finger) controls.handle(finger_event(SDL_FINGERDOWN, finger), box);
  input.begin_frame();

  controls.handle(finger_event(SDL_FINGERUP, 12), box);
  controls.handle(finger_event(SDL_FINGERMOTION, 15, 1), box);
  controls.handle(finger_event(SDL_FINGERMOTION, 14, 0.25F), box);
  controls.handle({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}}, box);
  input.begin_frame();
  for (int slot = 0; slot < touch_slots; ++slot) {
    EXPECT_EQ(input.finger(slot).held, slot != 2) << slot;
    EXPECT_EQ(input.finger(slot).at.x, slot == 4 ? 0.25 : 0.5) << slot;
  }
}

TEST(Controls, TouchesLandOnThePictureBetweenTheBars) {
  // A 1000 by 500 picture fills 200 by 100 of this 400 by 100 window, with a bar of 100 on either
  // side. Thus x 0.375 is pixel 150, and (150 - 100) / 200 = 0.25; x 0.1 is pixel 40, inside the
  // left bar, and is held at 0.
  const Letterbox side_bars{{400, 100}, {1000, 500}};
  EXPECT_DOUBLE_EQ(side_bars.on_picture(0.375, 0.2).x, 0.25);
  EXPECT_DOUBLE_EQ(side_bars.on_picture(0.375, 0.2).y, 0.2);
  EXPECT_EQ(side_bars.on_picture(0.1, 0.2).x, 0);

  // Here the bars are 50 high, above and below: y 0.625 is pixel 125, and (125 - 50) / 100 = 0.75.
  const Letterbox top_bars{{200, 200}, {1000, 500}};
  EXPECT_DOUBLE_EQ(top_bars.on_picture(0.2, 0.625).y, 0.75);
  EXPECT_DOUBLE_EQ(top_bars.on_picture(0.2, 0.625).x, 0.2);
}

}  // namespace
}  // namespace wf
