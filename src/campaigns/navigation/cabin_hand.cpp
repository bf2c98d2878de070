/*
 * Plays one hint as a chain of timers. `on_step` raises the hand's alpha and, when it is full,
 * starts a drag if there is a marker to start from, or else a tap. From there each timer's method
 * changes the picture and starts the next wait, until the last one arms the cabin's next hint and
 * sets `hide`, after which `on_step` fades the hand out and destroys it. The free functions create
 * hands and start or stop the cabin's hint timer.
 */
#include "campaigns/navigation/cabin_hand.hpp"

#include "campaigns/navigation/controller.hpp"
#include "core/helpers/log.hpp"

namespace wf::navigation {
namespace {

constexpr double fade_step = 0.1;
constexpr int drag_hold = 20;
constexpr int drag_grip = 6;
constexpr int tap_hold = 20;
constexpr int lift_wait = 10;
constexpr int between_hints_extra = 70;  // frames, beyond the cabin's pause
constexpr double hint_pause_after_cancel = 5;

}  // namespace

void island_obj_htarget::on_create() { set_sprite(loadSprite("island_game/menu/help/spr_help_target.png")); }

void island_obj_hand::on_create() {
  depth = hand_depth;
  open = loadSprite("island_game/menu/help/spr_hand_0.png", "spr_hand_0");
  pressing = loadSprite("island_game/menu/help/spr_hand_1.png", "spr_hand_1");
  set_sprite(open);
  visible = false;
  alpha = 0;
}

void island_obj_hand::on_destroy() {
  // `press` hides the start marker during a drag. A hand that is taken away halfway, as by
  // `island_scr_reset_help`, has to show it again here.
  if (from) from->visible = true;
}

void island_obj_hand::on_step() {
  if (hide) {
    alpha = std::max(0.0, alpha - fade_step);
    if (alpha <= 0) return destroy();
  }
  if (show) {
    alpha = std::min(1.0, alpha + fade_step);
    if (alpha >= 1) {
      // The state must leave -1 together with `show`, or the branch below would set `show` again.
      // The new state 0 is acted on in this same step.
      state = 0;
      show = false;
    }
  }
  if (state == -1) {
    show = true;
  } else if (state == 0) {
    if (from) {
      begin_drag();
    } else {
      begin_tap();
    }
  }
}

void island_obj_hand::begin_tap() {
  mode = 1;
  if (to) pos = to->pos;
  visible = true;
  set_sprite(open);
  state = 1;
  // A speed of 200 waits 20 frames. Speeds below 10 would round down to 0, so the wait is kept to
  // at least one frame.
  tap_press.start(std::max(1, static_cast<int>(hand_speed / 10)));
}

// Both kinds of hint press here and are told apart by `mode`, which must be set before the timer
// starts. In a drag the marker is hidden because `on_draw` now shows its picture under the hand.
void island_obj_hand::press() {
  set_sprite(pressing);
  if (mode == 1) return tap_lift.start(tap_hold);
  from->visible = false;
  drag_start.start(drag_grip);
}

void island_obj_hand::lift_tap() {
  set_sprite(open);
  tap_end.start(lift_wait);
}

void island_obj_hand::end_tap() {
  island_scr_set_help(world());
  hide = true;
}

void island_obj_hand::begin_drag() {
  mode = 2;
  pos = from->pos;
  visible = true;
  set_sprite(open);
  state = 1;
  drag_press.start(drag_hold);
}

void island_obj_hand::slide() {
  // Without a target the hand slides to where it already stands.
  const Vec2 end = to ? to->pos : pos;
  move_to(end, hand_speed / 10, [this] { drag_lift.start(lift_wait); });
}

void island_obj_hand::lift_drag() {
  set_sprite(open);
  hide = true;
  // Leaving mode 2 stops `on_draw` from drawing the carried picture while the hand fades, since
  // the marker itself is shown again.
  mode = 1;
  if (from) from->visible = true;
  island_scr_set_help(world());
}

void island_obj_hand::on_draw(Canvas& canvas) {
  // Drawn before the hand so that it lies beneath it, and at full alpha whatever the hand's own
  // is.
  if (mode == 2 && from) canvas.draw(from->figure, pos, {.scale = from->scale, .alpha = 1});
  draw_self(canvas);
}

Ref<island_obj_hand> island_scr_show_help_self(World& world, const Ref<island_obj_htarget>& target) {
  const Ref<island_obj_hand> hand = world.create<island_obj_hand>({}, island_obj_hand::hand_depth);
  hand->to = target;
  return hand;
}

Ref<island_obj_hand> island_scr_show_help_from(World& world, const Ref<island_obj_htarget>& target,
                                               const Ref<island_obj_htarget>& start) {
  const Ref<island_obj_hand> hand = island_scr_show_help_self(world, target);
  // Setting this after creation is early enough, because `from` is first read when the hand has
  // reached full alpha.
  hand->from = start;
  return hand;
}

void island_scr_set_help(World& world) {
  const Ref<island_obj_g5_control> cabin = world.find<island_obj_g5_control>();
  if (!world.in_room(island_rm_g5_cabine) || !cabin) {
    dlog(world, "ERROR! Dont set help! Undefined ROOM!!!");
    return;
  }
  // `help_time` is in seconds and the extra wait in frames, so only the first is converted.
  cabin->hint_timer.start(world.seconds(cabin->help_time) + between_hints_extra);
}

void island_scr_reset_help(World& world) {
  const Ref<island_obj_g5_control> cabin = world.find<island_obj_g5_control>();
  if (world.in_room(island_rm_g5_cabine) && cabin) {
    cabin->hint_timer.stop();
    cabin->help_time = hint_pause_after_cancel;
  } else {
    dlog(world, "ERROR! Dont reset help! Undefined ROOM!!!");
  }
  // Hands are removed even when the cabin is not there to have its timer stopped.
  world.destroy_all<island_obj_hand>();
}

}  // namespace wf::navigation
