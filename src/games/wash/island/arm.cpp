/*
 * Carries a wash arm through its life: it appears, is shown by a hand or dragged by the child,
 * rests and sways, and leaves once its goal is met. on_step moves the arm by the first state that
 * holds, in the order held, demonstrated, leaving, resting, and on_end_step then sprays from the
 * new place. Reaching the goal only sets out; release, or the end of a demonstration, turns that
 * into leaving. The derived arms supply the spraying and react through the virtual hooks.
 */
#include "games/wash/island/arm.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/hints/hand_picture.hpp"
#include "games/wash/island/hints.hpp"
#include "services/ads/banner_rules.hpp"

namespace wf::island_wash {
namespace {

constexpr std::string_view sound_folder = "island_game/sound/game/";

constexpr int goal_grace_frames = 45;
constexpr double leave_beyond = 300;
constexpr double gone_within = 25;
constexpr int save_every = 30;
constexpr double hand_fade = 0.1;
constexpr double hand_pressed_scale = 0.9;
constexpr double sway_turn = 0.03;

/// Whether a value that moves by `step` has gone past `limit`.
bool beyond(double value, double step, double limit) { return step < 0 ? value < limit : value > limit; }

}  // namespace

// Near a banner only the clamp changes, not the scale. With touch from 100 to 500 and banner_top
// 200, a finger at 50 gives 0, or 0.25 near the banner; for a boat raised by 40, a finger at 260
// gives 0.5.
double WashArm::height_share(double finger_y, bool near) const {
  const double top = near ? traits.banner_top : traits.touch_top;
  const double usual_y = finger_y + raised_by();
  return (std::clamp(usual_y, top, traits.touch_bottom) - traits.touch_top) / (traits.touch_bottom - traits.touch_top);
}

double WashArm::value_at(double finger_y, bool near) const {
  return std::lerp(traits.value_top, traits.value_bottom, height_share(finger_y, near));
}

double WashArm::angle_at(double finger_y, bool near) const {
  return std::lerp(traits.angle_top, traits.angle_bottom, height_share(finger_y, near));
}

// Judged from where the arm stands now, so while dragging it uses the place of the frame before.
bool WashArm::near_banner() const {
  return switches().ad && island_can_banner_create(world()) &&
         pos.x - traits.banner_margin < view().left + get_banner_size(world()).x;
}

void WashArm::place(Vec2 finger, bool near) {
  pos.x = std::clamp(finger.x, traits.min_x, traits.max_x);
  bone_value = value_at(finger.y, near);
  bone_angle = angle_at(finger.y, near);
  pose_bone();
}

void WashArm::on_create() {
  set_sprite(loadSprite(traits.skeleton.path, traits.skeleton.cache));
  figure.play("appear");
  mt_enable = false;
  system_pauses = SystemPauseWatch(world());
  // The bone's setup pose is kept because pose_bone overrides one axis and takes the other from
  // here.
  rest_bone = figure.bone_rest(traits.bone);
  const auto looped = [&](std::string_view name) {
    return sndPlay(fmt::format("{}{}", sound_folder, name), {.loop = true});
  };
  // The loops start once, here; afterwards the plain and over sounds are only turned up and down,
  // starting silent.
  move_snd = looped("gc_arm_move");
  plain = looped(traits.plain_sound);
  over = looped(traits.over_sound);
  set_volumes(0, 0);
}

void WashArm::set_volumes(double plain_gain, double over_gain) {
  if (plain) plain->sound.set_gain(plain_gain);
  if (over) over->sound.set_gain(over_gain);
}

void WashArm::stop_sounds() {
  stop_voice(move_snd);
  stop_voice(plain);
  stop_voice(over);
}

void WashArm::pose_bone() {
  if (!rest_bone) return;
  const Vec2 at = traits.bone_along_x ? Vec2{bone_value, rest_bone->pos.y} : Vec2{rest_bone->pos.x, bone_value};
  figure.override_bone(traits.bone, {.pos = at, .angle = bone_angle});
}

void WashArm::restart_from_setup() {
  if (rest_bone) {
    bone_value = traits.bone_along_x ? rest_bone->pos.x : rest_bone->pos.y;
    bone_angle = rest_bone->angle;
  }
  pose_bone();
}

// Touch opens only once the arm has fully appeared. A boat with nothing to wash takes precedence
// over the demonstration, and that over the helper.
void WashArm::on_animation_end() {
  if (figure.animation() != "appear") return;
  mt_enable = true;
  restart_from_setup();
  figure.play(traits.working);
  pos.x = traits.rest_x;
  stop_voice(move_snd);
  appeared();
  if (wash && wash->ds_soap_list.empty()) {
    // Nothing of the boat to wash: the arm has done its work as soon as it is here.
    out = true;
    return goal_release();
  }
  if (wash && wash->tutorial) return start_demonstration();
  if (wash && wash->helper) wash->helper->rearm();
}

void WashArm::start_demonstration() {
  amd = true;
  show_hand = true;
  alpha_hand = 0;
  start_move_pos = {traits.rest_x, bone_value};
}

// A press cuts a demonstration short. The grab offset keeps the arm from jumping: held at 630
// while it stands at 600, it goes to 670 when the finger moves to 700.
void WashArm::on_press() {
  if (!mt_enable || md || out) return;
  amd = false;
  show_hand = false;
  md = true;
  restart_from_setup();
  sndPlay("island_game/sound/option/gc_drag_start");
  figure.play(traits.spraying);
  mdx = mt_mouse.x - pos.x;
  set_volumes(1, 0);
  if (wash && wash->helper) wash->helper->taken();
  pressed();
}

void WashArm::on_step() {
  // The finger that held it was lifted while the game was away.
  if (system_pauses.resumed(world())) release();
  // A child who holds on past the goal has the arm taken away after 45 frames; for an arm not
  // held, release does nothing.
  if (out && ++frames_past_goal >= goal_grace_frames) release();
  if (!show_hand && alpha_hand > 0) alpha_hand = std::max(0.0, alpha_hand - hand_fade);

  if (md) {
    place({mt_mouse.x - mdx, mt_mouse.y}, near_banner());
  } else if (amd) {
    // The hand fades in, works until demo_step reports the end, then fades out. amd stays set
    // until it is gone, so ready() is false until then.
    if (show_hand && alpha_hand < 1) {
      alpha_hand = std::min(1.0, alpha_hand + hand_fade);
    } else if (show_hand && demo_step()) {
      show_hand = false;
      if (wash && wash->helper) wash->helper->rearm();
      demo_end();
    } else if (!show_hand && alpha_hand <= 0) {
      amd = false;
    }
    if (alpha_hand < 1) set_volumes(plain_on_at_rest() ? 1 : 0, 0);
    pose_bone();
  } else if (leaving) {
    const double away = ref_width + 2 * std::abs(view().left) + leave_beyond;
    pos.x += (away - pos.x) / 10;
    // Covering a tenth of the gap each frame never quite arrives, hence the tolerance: from 1000
    // away the arm is destroyed after 36 frames.
    if (std::abs(away - pos.x) < gone_within) destroy();
  } else if (mt_enable && figure.animation() == traits.working) {
    pos.x += (traits.rest_x - pos.x) / 5;
    sway();
    pose_bone();
  }
}

// Outside the band, as after a drag, the bone is first eased back towards the centre. Inside, it
// walks until it passes a limit; on the frame where it turns from out to back, both steps are
// taken.
void WashArm::sway() {
  const Sway& band = traits.sway;
  if (bone_value < band.low || bone_value > band.high) {
    bone_value += (band.centre - bone_value) / 10;
    bone_angle += (band.centre_angle - bone_angle) / 10;
    return;
  }
  if (swaying_out) {
    if (beyond(bone_value, band.out_step, band.out_limit)) swaying_out = false;
    bone_value += band.out_step;
    bone_angle += (band.out_angle - bone_angle) * sway_turn;
  }
  if (!swaying_out) {
    if (beyond(bone_value, band.back_step, band.back_limit)) swaying_out = true;
    bone_value += band.back_step;
    bone_angle += (band.back_angle - bone_angle) * sway_turn;
  }
}

// Sprays only while held or while the demonstrating hand is fully visible. Just one of the two
// sounds is heard, by whether the tool was over the boat.
void WashArm::on_end_step() {
  if (!working() || !wash) return;
  const bool over_boat = spray();
  set_volumes(over_boat ? 0 : 1, over_boat ? 1 : 0);
  if (saves_surface() && ++int_to_save_buffer % save_every == 0) wash->save_surface();
  if (amd && out) {
    // A goal reached while the hand shows the arm ends the demonstration, and the arm goes as if let go.
    amd = false;
    show_hand = false;
    goal_release();
  }
}

void WashArm::reach_goal_if(int progress) {
  if (wash && wash->past(progress, goal())) out = true;
}

// Several events can end a hold, so calls after the first do nothing. Past the goal the arm
// leaves; before it, the helper is set again and the surface saved where the arm asks for that.
void WashArm::release() {
  if (!md) return;
  md = false;
  set_volumes(plain_on_at_rest() ? 1 : 0, 0);
  let_go();
  if (out) return goal_release();
  if (wash && wash->helper) wash->helper->rearm();
  if (saves_surface() && wash) wash->save_surface();
  released_early();
}

// The guard makes goal_released run once, whichever path gets here first.
void WashArm::goal_release() {
  if (leaving) return;
  leaving = true;
  mt_enable = false;
  stop_voice(plain);
  stop_voice(over);
  goal_released();
}

// The hand is open while it fades and shown pressing, slightly smaller, while the tool works.
void WashArm::on_draw_end(Canvas& canvas) {
  if (alpha_hand <= 0) return;
  const bool pressing = show_hand && alpha_hand >= 1;
  canvas.draw(builtin("spr_hand"), tool_pos(),
              {.scale = both(pressing ? hand_pressed_scale : 1),
               .alpha = alpha_hand,
               .frame = pressing ? hand_pressing : hand_open});
}

void WashArm::on_destroy() {
  stop_sounds();
  gone();
}

// Left running for a pause, because nothing but on_create starts these loops.
void WashArm::on_room_end() {
  if (!leaving_for_pause()) stop_sounds();
}

}  // namespace wf::island_wash
