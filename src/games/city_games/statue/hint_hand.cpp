/*
 * Chains timers and a glide made frame by frame: press, move, rest, leave. The owner hears through
 * on_done just before the hand removes itself.
 */
#include "games/city_games/statue/hint_hand.hpp"

#include "core/hints/hand_picture.hpp"

namespace wf::city_games {
namespace {

constexpr double hand_scale = 0.7;
constexpr int beat = 15;  // frames
constexpr int rest_at_goal = 30;
constexpr double easing = 0.1;

}  // namespace

void obj_statue_help::on_create() {
  dress_as_hand(*this);
  alpha = 1;
  scale = both(hand_scale);
  until_press.start(beat);
}

void obj_statue_help::press() {
  figure.frame = hand_pressing;
  until_move.start(beat);
}

void obj_statue_help::on_step() {
  if (!moving) return;
  pos = lerp(pos, goal, easing);
  if (drag_obj) drag_obj->pos = pos;
  // A tenth of what is left is covered each frame, so rounding decides: 722.5 counts as 723. The
  // goal must lie to the right of and below the start, since a coordinate already past it counts
  // as reached.
  if (std::round(pos.x) < goal.x) return;
  figure.frame = hand_open;
  if (std::round(pos.y) < goal.y) return;
  moving = false;
  until_gone.start(rest_at_goal);
}

void obj_statue_help::leave() {
  if (drag_obj) drag_obj->pos = drag_obj->start_pos();
  on_done();
  destroy();
}

}  // namespace wf::city_games
