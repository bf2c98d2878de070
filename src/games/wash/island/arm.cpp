#include "games/wash/island/arm.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/hints/hand_picture.hpp"
#include "games/wash/island/hints.hpp"
#include "services/ads/banner_rules.hpp"

namespace wf::island_wash {
namespace {

using State = SoapCell::State;

constexpr std::string_view sound_folder = "island_game/sound/game/";

constexpr ArmTraits foam_arm{
    .skeleton = {"island_game/dock/foamarm_.json", "spr_foam_hand"},
    .bone = "foamjet",
    .rest_x = 840,
    .min_x = 350,
    .max_x = 1000,
    .touch_top = 140,
    .touch_bottom = 467,
    .banner_top = 220,
    .banner_margin = 100,
    .value_top = -350,
    .value_bottom = -1000,
    .angle_top = -180,
    .angle_bottom = -140,
    .working = "jet_2",
    .spraying = "jet_2",
    .plain_sound = "gc_wash_soapspray",
    .over_sound = "gc_wash_soapspray_over",
    .sway = {-820, -520, -650, -180, -4, -800, -160, 4, -600, -140},
    .held_goal = 90,
};

// The brush reaches as the foam does, from a little further right.
constexpr ArmTraits brush_arm{
    .skeleton = {"island_game/dock/cleanarm_.json", "spr_cleanarm"},
    .bone = "cleanarm",
    .rest_x = 870,
    .min_x = 450,
    .max_x = 920,
    .touch_top = 140,
    .touch_bottom = 467,
    .banner_top = 220,
    .banner_margin = 240,
    .value_top = -350,
    .value_bottom = -1000,
    .angle_top = -180,
    .angle_bottom = -140,
    .working = "action",
    .spraying = "action",
    .plain_sound = "gc_wash_brushrotation",
    .over_sound = "gc_wash_brushrotation_over",
    .sway = {-820, -550, -650, -180, -4, -800, -160, 4, -600, -140},
    .held_goal = 90,
};

constexpr ArmTraits water_arm{
    .skeleton = {"island_game/dock/waterarm_01.json", "spr_cleanwash"},
    .bone = "waterpush",
    .bone_along_x = true,
    .rest_x = 840,
    .min_x = 400,
    .max_x = 1050,
    .touch_top = 242,
    .touch_bottom = 478,
    .banner_top = 262,
    .banner_margin = 200,
    .value_top = 621,
    .value_bottom = 933,
    .angle_top = -110,
    .angle_bottom = -60,
    .working = "jet_3",
    .spraying = "jet_1",
    .plain_sound = "gc_wash_waterspray",
    .over_sound = "gc_wash_waterspray_over",
    .sway = {700, 800, 750, -80, 2, 780, -70, -2, 720, -60},
    .held_goal = 80,
};

constexpr int goal_grace_frames = 45;
constexpr double leave_beyond = 300;
constexpr double gone_within = 25;
constexpr int save_every = 30;
constexpr double hand_fade = 0.1;
constexpr double hand_pressed_scale = 0.9;
constexpr double sway_turn = 0.03;

// The demonstrations: how far the hand takes each arm, and how fast.
constexpr double demo_x = 640;
constexpr double demo_x_step = 7;
constexpr double foam_demo_reach = -200;
constexpr double brush_demo_reach = -500;
constexpr double brush_demo_step = 10;
constexpr double brush_demo_angle = -160;
constexpr double water_demo_reach = 200;
constexpr double water_hand_after = 0.9;

constexpr double nozzle_reach = 180;
constexpr double foam_turn = 130;
constexpr int foam_bubbles = 40;
constexpr double demo_strip = 10;
constexpr double brush_reach = 150;
constexpr double brush_turn = 90;
constexpr double fleck_line_end = 350;
constexpr int fleck_odds = 11;
constexpr int demo_fleck_odds = 31;
constexpr int brush_bubble_odds = 6;
constexpr double scrub_pitch = 24;
constexpr double scrub_scale = 0.65;
constexpr int water_star_odds = 16;
constexpr int rinse_star_odds = 11;
constexpr double water_burst_speed = 2;
constexpr double rinse_burst_speed = 2.5;

bool one_in(Random& random, int odds) { return random.whole(1, odds) == 1; }

/// Whether a value that moves by `step` has gone past `limit`.
bool beyond(double value, double step, double limit) { return step < 0 ? value < limit : value > limit; }

ParticleType foam_bubble(const Sprite& picture, double direction) {
  return {.sprite = picture,
          .life = {5, 20},
          .speed = {10, 20},
          .acceleration = -0.5,
          .speed_wobble = 0.5,
          .direction = {direction - 60, direction + 60},
          .turn = 2,
          .size = {0.05, 0.5},
          .size_wobble = 0.2};
}

ParticleType brush_fleck(const Sprite& picture) {
  return {.sprite = picture,
          .life = {15, 30},
          .speed = {5, 15},
          .acceleration = -1,
          .speed_wobble = 1,
          .turn = 2,
          .size = {0.05, 0.5},
          .size_wobble = 0.2};
}

}  // namespace

// What every arm does

double WashArm::height_share(double finger_y, bool near) const {
  const double top = near ? traits.banner_top : traits.touch_top;
  return (std::clamp(finger_y, top, traits.touch_bottom) - traits.touch_top) / (traits.touch_bottom - traits.touch_top);
}

double WashArm::value_at(double finger_y, bool near) const {
  return std::lerp(traits.value_top, traits.value_bottom, height_share(finger_y, near));
}

double WashArm::angle_at(double finger_y, bool near) const {
  return std::lerp(traits.angle_top, traits.angle_bottom, height_share(finger_y, near));
}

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
  rest_bone = figure.bone_rest(traits.bone);
  const auto looped = [&](std::string_view name) {
    return sndPlay(fmt::format("{}{}", sound_folder, name), {.loop = true});
  };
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
  if (out && ++prinuditelno_zabrat_igrushku_u_rebenka_int >= goal_grace_frames) release();
  if (!show_hand && alpha_hand > 0) alpha_hand = std::max(0.0, alpha_hand - hand_fade);

  if (md) {
    place({mt_mouse.x - mdx, mt_mouse.y}, near_banner());
  } else if (amd) {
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
    if (std::abs(away - pos.x) < gone_within) destroy();
  } else if (mt_enable && figure.animation() == traits.working) {
    pos.x += (traits.rest_x - pos.x) / 5;
    sway();
    pose_bone();
  }
}

void WashArm::sway() {
  const Sway& band = traits.sway;
  if (bone_value < band.low || bone_value > band.high) {
    bone_value += (band.centre - bone_value) / 10;
    bone_angle += (band.centre_angle - bone_angle) / 10;
    return;
  }
  if (bol) {
    if (beyond(bone_value, band.out_step, band.out_limit)) bol = false;
    bone_value += band.out_step;
    bone_angle += (band.out_angle - bone_angle) * sway_turn;
  }
  if (!bol) {
    if (beyond(bone_value, band.back_step, band.back_limit)) bol = true;
    bone_value += band.back_step;
    bone_angle += (band.back_angle - bone_angle) * sway_turn;
  }
}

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

void WashArm::goal_release() {
  if (leaving) return;
  leaving = true;
  mt_enable = false;
  stop_voice(plain);
  stop_voice(over);
  goal_released();
}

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

void WashArm::on_room_end() {
  if (!leaving_for_pause()) stop_sounds();
}

// The foam arm

island_obj_wash_foam::island_obj_wash_foam(Ref<island_obj_wash_controller> wash) : WashArm(foam_arm, std::move(wash)) {}

void island_obj_wash_foam::on_create() {
  WashArm::on_create();
  trigger = create<island_obj_wash_pena_trigger>(pos, depth + 1);
  bubbles = create<Spray>(pos, depth - 1, this);
}

void island_obj_wash_foam::appeared() {
  if (wash && wash->barrel) wash->barrel->show("foam_appear");
}

void island_obj_wash_foam::pressed() {
  if (wash && wash->barrel) wash->barrel->show("foam_action");
}

void island_obj_wash_foam::released_early() {
  if (wash && wash->barrel) wash->barrel->show("foam_idle");
}

void island_obj_wash_foam::goal_released() {
  if (wash && wash->barrel) wash->barrel->show("foam_hide");
}

void island_obj_wash_foam::aim() {
  trigger->pos = tool_pos() + polar(nozzle_reach, bone_angle);
  trigger->angle = bone_angle + foam_turn;
  cone = trigger->shape();
}

bool island_obj_wash_foam::covers(Vec2 point) const { return cone.contains(point); }

bool island_obj_wash_foam::spray() {
  aim();
  const Vec2 nozzle = trigger->pos;
  bool over_boat = false;
  for (SoapCell& cell : wash->ds_soap_list) {
    if (!covers(cell.corner)) continue;
    over_boat = true;
    if (cell.state == State::clean) {
      cell.state = State::soaped;
      ++wash->soap_prog;
    }
  }
  reach_goal_if(wash->soap_prog);
  const ParticleType bubble =
      foam_bubble(loadSprite("island_game/wash/spr_wash-bubble-2.png", "spr_buble"), bone_angle);
  if (amd) {
    bubbles->particles.burst_along(bubble, nozzle - polar(demo_strip, bone_angle), nozzle, foam_bubbles);
  } else {
    bubbles->particles.burst(bubble, nozzle, foam_bubbles);
  }
  return over_boat;
}

bool island_obj_wash_foam::demo_step() {
  end_move_pos = {demo_x, start_move_pos.y + foam_demo_reach};
  pos.x = approach(pos.x, end_move_pos.x, demo_x_step);
  bone_value = approach(bone_value, end_move_pos.y, demo_x_step);
  return pos.x == end_move_pos.x;
}

void island_obj_wash_foam::demo_end() {
  restart_from_setup();
  figure.play("jet_2");
}

void island_obj_wash_foam::gone() {
  trigger.destroy();
  if (wash) wash->foam_done();
}

// The brush arm

island_obj_wash_brush::island_obj_wash_brush(Ref<island_obj_wash_controller> wash)
    : WashArm(brush_arm, std::move(wash)) {}

void island_obj_wash_brush::on_create() {
  WashArm::on_create();
  trigger = create<island_obj_wash_brush_trigger>(pos, depth + 1);
  flecks = create<Spray>(pos, depth + 1, this);
}

void island_obj_wash_brush::appeared() { set_volumes(1, 0); }

void island_obj_wash_brush::goal_released() { figure.speed = 0; }

void island_obj_wash_brush::aim() {
  trigger->pos = tool_pos() + polar(brush_reach, bone_angle);
  trigger->angle = bone_angle + brush_turn;
  head = trigger->shape();
}

bool island_obj_wash_brush::covers(Vec2 point) const { return head.contains(point); }

bool island_obj_wash_brush::spray() {
  aim();
  const Vec2 base = tool_pos();
  const ParticleType fleck = brush_fleck(loadSprite("island_game/wash/spr_wash-bubble-2.png", "spr_buble"));
  bool over_boat = false;
  for (std::size_t index = 0; index < wash->ds_soap_list.size(); index += island_obj_wash_controller::sample_step) {
    SoapCell& cell = wash->ds_soap_list[index];
    if (!covers(cell.corner)) continue;
    over_boat = true;
    if (one_in(random(), amd ? demo_fleck_odds : fleck_odds)) {
      flecks->particles.burst_along(fleck, base + polar(brush_reach, bone_angle),
                                    base + polar(fleck_line_end, bone_angle), 1);
    }
    if (cell.state != State::soaped) continue;
    cell.state = State::brushed;
    if (one_in(random(), brush_bubble_odds)) create<island_obj_wash_bubl>(cell.corner, wash->depth - 1);
    wash->brush_prog += static_cast<int>(island_obj_wash_controller::sample_step);
    if (amd) scrub();
  }
  reach_goal_if(wash->brush_prog);
  if (md) scrub();
  return over_boat;
}

void island_obj_wash_brush::scrub() {
  if (!wash->surf || !trigger) return;
  const std::optional<Rect> box = head.box();
  if (!box) return;
  Canvas& canvas = world().graphics().canvas();
  const Sprite stamp = loadSprite("island_game/wash/spr_wash-soapsuds-5.png", "spr_soap");
  wash->surf.paint(canvas, [&] {
    const auto rub_out = canvas.blend(Blend::erase);
    for (double x = std::floor(box->left / scrub_pitch) * scrub_pitch; x <= box->right; x += scrub_pitch) {
      for (double y = std::floor(box->top / scrub_pitch) * scrub_pitch; y <= box->bottom; y += scrub_pitch) {
        if (!head.contains({x, y})) continue;
        canvas.draw(stamp, {x, y}, {.scale = both(scrub_scale), .angle = 1.0 * random().whole(0, 360)});
      }
    }
  });
}

bool island_obj_wash_brush::demo_step() {
  end_move_pos = {pos.x, start_move_pos.y + brush_demo_reach};
  bone_value = approach(bone_value, end_move_pos.y, brush_demo_step);
  bone_angle += (brush_demo_angle - bone_angle) / 10;
  return bone_value == end_move_pos.y;
}

void island_obj_wash_brush::gone() {
  trigger.destroy();
  if (wash) wash->brush_done();
}

// The water arm

island_obj_wash_water::island_obj_wash_water(Ref<island_obj_wash_controller> wash)
    : WashArm(water_arm, std::move(wash)) {}

Vec2 island_obj_wash_water::target() const { return tool_pos() + polar(jet_length, bone_angle - 90); }

void island_obj_wash_water::appeared() {
  if (wash && wash->barrel) wash->barrel->show("water_appear");
}

void island_obj_wash_water::pressed() {
  if (wash && wash->barrel) wash->barrel->show("water_action");
}

void island_obj_wash_water::let_go() {
  figure.play("jet_3");
  restart_from_setup();
}

void island_obj_wash_water::released_early() {
  if (wash && wash->barrel) wash->barrel->show("water_idle");
}

void island_obj_wash_water::goal_released() {
  if (!wash) return;
  if (wash->barrel) wash->barrel->show("water_hide");
  wash->rinse_done();
  for (std::size_t index = 0; index < wash->ds_soap_list.size(); index += island_obj_wash_controller::sample_step) {
    if (one_in(random(), rinse_star_odds)) create<island_obj_star_wash>(wash->ds_soap_list[index].corner, -11);
  }
  for (island_obj_wash_bubl& bubble : world().all<island_obj_wash_bubl>()) {
    if (!bubble.bursting()) bubble.burst(rinse_burst_speed);
  }
}

bool island_obj_wash_water::spray() {
  const Vec2 jet = target();
  bool over_boat = false;
  for (std::size_t index = 0; index < wash->ds_soap_list.size(); index += island_obj_wash_controller::sample_step) {
    SoapCell& cell = wash->ds_soap_list[index];
    if (!covers(cell.corner)) continue;
    over_boat = true;
    if (cell.state != State::brushed) continue;
    cell.state = State::rinsed;
    if (one_in(random(), water_star_odds)) create<island_obj_star_wash>(cell.corner, -11);
    wash->end_wash_prog += static_cast<int>(island_obj_wash_controller::sample_step);
  }
  for (island_obj_wash_bubl& bubble : world().all<island_obj_wash_bubl>()) {
    if (!bubble.bursting() && distance(bubble.pos, jet) <= jet_radius) bubble.burst(water_burst_speed);
  }
  if (wash->surf) {
    Canvas& canvas = world().graphics().canvas();
    wash->surf.paint(canvas, [&] {
      const auto rub_out = canvas.blend(Blend::erase);
      canvas.fill_circle(jet, jet_radius, {});
    });
  }
  reach_goal_if(wash->end_wash_prog);
  const std::string_view jet_animation = over_boat ? "jet_2" : "jet_1";
  if (figure.animation() != jet_animation) figure.play(jet_animation);
  return over_boat;
}

bool island_obj_wash_water::demo_step() {
  end_move_pos = {demo_x, start_move_pos.y + water_demo_reach};
  pos.x = approach(pos.x, end_move_pos.x, demo_x_step);
  bone_value = approach(bone_value, end_move_pos.y, demo_x_step);
  return pos.x == end_move_pos.x;
}

void island_obj_wash_water::demo_end() {
  alpha_hand = water_hand_after;
  figure.play("jet_3");
}

void island_obj_wash_water::gone() {
  if (!wash) return;
  if (wash->boat) wash->boat->lower();
  if (wash->lift) wash->lift->figure.play("liftdown");
  sndPlay("island_game/sound/game/gc_platform_down");
}

// Bubbles and stars

void island_obj_wash_bubl::on_create() {
  set_sprite(loadSprite("island_game/dock/washing.json", "spr_washing"));
  scale = both(0.7);
  anm = random().chance(0.5) ? "action_2" : "action_4";
  figure.play(anm + "_1");
  figure.speed = 0;
  alpha = 0;
  until_shown.start(random().whole(1, 31));
}

void island_obj_wash_bubl::burst(double speed) {
  burst_ = true;
  until_shown.stop();
  alpha = 1;
  figure.speed = speed;
  figure.play(anm + "_2");
}

void island_obj_wash_bubl::on_animation_end() {
  if (figure.animation() == anm + "_2") return destroy();
  if (one_in(random(), 4)) return burst(1);
  figure.play(anm + "_1");
}

void island_obj_star_wash::on_create() {
  set_sprite(loadSprite("island_game/wash/spr_wash-star.png", "spr_star"));
  scale = both(0.5);
  alpha = 0;
  pos += Vec2{1.0 * random().whole(0, 10), 1.0 * random().whole(0, 10)};
  until_grow.start(random().whole(1, 31));
}

void island_obj_star_wash::on_step() {
  if (!bbol) return;
  if (!bol) {
    alpha = std::min(1.0, alpha + 0.1);
    scale += both(0.05);
    if (scale.x >= 1 - 1e-9) bol = true;
    return;
  }
  alpha -= 0.1;
  if (scale.x > 0.5) scale -= both(0.05);
  if (alpha <= 1e-9) destroy();
}

}  // namespace wf::island_wash
