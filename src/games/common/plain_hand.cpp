/*
 * Chains timers and one move into a gesture in which each step starts the next, so it waits for
 * `start`.
 */
#include "games/common/plain_hand.hpp"

#include "core/hints/hand_picture.hpp"

namespace wf {
namespace {

constexpr double hand_depth = -10000;
constexpr int beat = 20;  // frames
constexpr double hand_speed = 23;

}  // namespace

void PlainHand::on_create() {
  dress_as_hand(*this);
  alpha = 1;
  depth = hand_depth;
}

void PlainHand::start() { until_press.start(beat); }

void PlainHand::press() {
  figure.frame = hand_pressing;
  // The second beat begins on arrival, however long the way was.
  move_to(target, hand_speed, [this] { until_release.start(beat); });
}

void PlainHand::release() {
  figure.frame = hand_open;
  until_gone.start(beat);
}

}  // namespace wf
