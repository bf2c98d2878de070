/*
 * Plays one hint with a hand and then asks the cabin for the next. on_step drives the start and
 * the end: it fades the hand in, picks a tap or a drag once, and fades it out when `hide` is set.
 * In between, a chain of timers carries the action: press, lift, done for a tap, and press, carry,
 * done for a drag. The free functions create hands, arm the next hint or clear them all, and reach
 * the cabin through hooks in IslandNeighbours.
 */
#include "campaigns/island/cabin_hand.hpp"

#include <algorithm>

#include "campaigns/island/neighbours.hpp"
#include "core/helpers/log.hpp"

namespace wf {
namespace {

constexpr double fade_step = 0.1;
constexpr Vec2 fingertip{12, 12};
constexpr int drag_press_after = 20;
constexpr int tap_pressed_for = 20;
constexpr int carry_after = 6;
constexpr int done_after = 10;

bool in_cabin(World& world) { return world.in_room(island_rm_g5_cabine); }

void show_marker(const Ref<CabinMarker>& marker, bool shown) {
  if (marker) marker->visible = shown;
}

}  // namespace

void CabinHand::on_create() {
  depth = hand_depth;
  open_picture = loadSprite("island_game/menu/help/spr_hand_0.png", "spr_hand_0");
  pressing_picture = loadSprite("island_game/menu/help/spr_hand_1.png", "spr_hand_1");
  open_picture.set_origin(fingertip);
  pressing_picture.set_origin(fingertip);
  set_sprite(open_picture);
  visible = false;
  alpha = 0;
}

// A hand can be removed in the middle of a drag, for instance by island_scr_reset_help, and the
// marker that it had hidden must come back.
void CabinHand::on_destroy() { show_marker(from, true); }

void CabinHand::on_step() {
  if (hide) {
    alpha = std::max(0.0, alpha - fade_step);
    if (alpha <= 0) return destroy();
  }
  if (show) {
    alpha = std::min(1.0, alpha + fade_step);
    // Becoming ready here lets the action start in this same step, further down. The start
    // functions then set the state to 1, so it starts only once.
    if (alpha >= 1) {
      state = 0;
      show = false;
    }
  }
  if (state == -1) {
    // The first step only asks for the fade; from the next one on, alpha climbs by a tenth a step.
    // The hand is not yet visible during this, so the fade acts as a delay.
    show = true;
  } else if (state == 0) {
    from ? start_drag() : start_tap();
  }
}

void CabinHand::start_tap() {
  mode = 1;
  // Without a target the hand taps where it already is.
  if (to) pos = to->pos;
  visible = true;
  set_sprite(open_picture);
  state = 1;
  // The usual speed of 200 gives 20 frames. A speed under 10 would be cut to 0, so the wait is
  // held to at least one frame.
  until_press.start(std::max(1, int(hand_speed / 10)));
}

void CabinHand::start_drag() {
  mode = 2;
  pos = from->pos;
  visible = true;
  set_sprite(open_picture);
  state = 1;
  until_press.start(drag_press_after);
}

void CabinHand::pressed() {
  set_sprite(pressing_picture);
  pressing = true;
  if (mode == 1) return until_lift.start(tap_pressed_for);
  // From here the marker itself is hidden, and on_draw's copy at the hand is what the player sees
  // moving.
  show_marker(from, false);
  until_carry.start(carry_after);
}

void CabinHand::lifted() {
  set_sprite(open_picture);
  pressing = false;
  until_done.start(done_after);
}

void CabinHand::carry_off() {
  // With no target the path ends where it starts, so the hand carries the picture nowhere.
  const Vec2 goal = to ? to->pos : pos;
  follow(Path::line(pos, goal), hand_speed / 10, [this] { until_done.start(done_after); });
}

void CabinHand::finish() {
  set_sprite(open_picture);
  pressing = false;
  hide = true;
  if (mode == 2) {
    // Leaving drag mode stops on_draw from painting the carried copy, just as the real marker is
    // shown again.
    mode = 1;
    show_marker(from, true);
  }
  // The next hint is armed while this hand is still fading out.
  island_scr_set_help(world());
}

void CabinHand::on_draw(Canvas& canvas) {
  // Painted before the hand, so the fingers lie over the picture.
  if (mode == 2 && from) canvas.draw(from->figure, pos, {.scale = from->scale});
  draw_self(canvas);
}

int island_scr_show_help_self(World& world, const Ref<CabinMarker>& target) {
  world.create<CabinHand>()->to = target;
  return 0;
}

int island_scr_show_help_from(World& world, const Ref<CabinMarker>& target, const Ref<CabinMarker>& start) {
  const auto hand = world.create<CabinHand>();
  hand->to = target;
  hand->from = start;
  return 0;
}

int island_scr_set_help(World& world) {
  if (!in_cabin(world)) {
    dlog(world, "ERROR! Dont set help! Undefined ROOM!!!");
    return 0;
  }
  // The hook may be unset, in which case nothing is armed.
  if (const auto& arm = world.state<IslandNeighbours>().arm_cabin_hint) arm(world);
  return 0;
}

int island_scr_reset_help(World& world) {
  if (in_cabin(world)) {
    if (const auto& cancel = world.state<IslandNeighbours>().cancel_cabin_hints) cancel(world);
  } else {
    dlog(world, "ERROR! Dont reset help! Undefined ROOM!!!");
  }
  world.destroy_all<CabinHand>();
  return 0;
}

}  // namespace wf
