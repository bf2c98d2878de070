/*
 * Moves the gun, the brush and the sprayer, and the foam that flies between them and the vehicle.
 * A press sets md, and the end step then places the tool from mt_mouse and lets it spray or sweep.
 * Bubbles and strokes both act on the FoamHolder, which is looked up at each use and may be
 * absent. The tools work in turn: the gun's drive-off brings in the brush, the brush's exit brings
 * the sprayer, and the sprayer's exit calls finish().
 */
#include "games/wash/railway/tools.hpp"

#include "core/helpers/values.hpp"
#include "core/hints/hand_scripts.hpp"
#include "core/progress/trains_data.hpp"
#include "games/common/plain_hand.hpp"
#include "games/wash/railway/controller.hpp"

namespace wf::railway_wash {
namespace {

constexpr double gun_depth = -20;
constexpr double past_right_edge = 60;
constexpr double above_top = 20;
constexpr double drive_off_shift = 200;
constexpr double drive_off_speed = 24;
constexpr double return_speed = 20;
constexpr double return_speed_near = 10;
constexpr double home_reach = 10;
constexpr double bob_step = 0.07;
constexpr double bob_height = 10;
constexpr double spray_fade_seconds = 0.15;

// Where bubbles leave the gun's nozzle, after the first; each is thrown with an even chance.
constexpr Vec2 nozzle_spread[] = {{-1, 0}, {1, 0}, {0, 1}, {-1, 1}, {1, 1}, {-1, 2}};
constexpr int jets = 6;
// The far side of the gun, from which it throws its unseen bubbles.
constexpr Vec2 ghost_mouths[] = {{106, -75}, {105, -75}, {107, -75}, {106, -74}, {105, -74}};

constexpr double bubble_depth = 0;
constexpr double flyout_depth = -9.9;
constexpr double probe_top = -250;
constexpr double probe_step = 20;
constexpr int probes = 25;

constexpr double brush_rest_depth = 6;
constexpr double brush_entry_depth = -10;
constexpr double entry_speed = 9;
constexpr double back_speed = 8;
constexpr double away_x = -500;
constexpr double sprayer_stop_x = 170;
constexpr double sprayer_entry_speed = 7;
constexpr int sprayer_wait_frames = 15;
constexpr double gesture_reach = 180;

FoamHolder* holder_of(World& world) { return world.find<FoamHolder>().get(); }

}  // namespace

void RailwayWashTool::taken() {
  if (wash) wash->hint_timer.stop();
  helper_destroy(world());
  snd("gc_drag_start");
}

void RailwayWashTool::let_go() {
  if (wash) wash->rearm_hints();
}

// The foam gun

void FoamGun::on_create() {
  depth = gun_depth;
  home = pos;
  set_sprite(loadSprite("trains_game/wash/spr_g2_foamgun_0.png", "spr_foamgun"));
  create<GunHose>(pos + Vec2{0, 30}, depth + 1, this);
}

void FoamGun::on_press() {
  if (busy || md) return;
  taken();
  // The offset keeps the gun from jumping to the finger: a gun at x 700 pressed at x 710 is held
  // at -10.
  hold(pos - mt_mouse);
}

// Takes hold without stopping the hints or clearing the hands, so a demonstration can use it too.
// Bobbing stops, and bob_value is left above 0 so that bob() parks it at 0.07 until the gun is
// home.
void FoamGun::hold(Vec2 finger_offset) {
  md = true;
  grab_offset = finger_offset;
  bob_on = false;
  bob_sign = 1;
  bob_value = 0.05;
  bob_side = 1;
  start_spray_loops();
}

void FoamGun::start_spray_loops() {
  if (!soap_s) {
    soap_s = snd("gc_wash_soapspray", {.loop = true});
    soap_s.set_gain(0, 0);
  }
  soap_s.set_gain(1, 0.1);
  if (!soap_so) soap_so = snd("gc_wash_soapspray_over", {.loop = true});
  soap_so.set_gain(0, 0);
}

void FoamGun::fade_spray_loops() {
  soap_s.set_gain(0, spray_fade_seconds);
  soap_so.set_gain(0, spray_fade_seconds);
}

void FoamGun::on_release() {
  if (!md) return;
  let_go();
  md = false;
  fade_spray_loops();
}

void FoamGun::on_end_step() {
  if (md) {
    const Rect seen = view();
    const Vec2 half = box().size() / 2;
    pos = mt_mouse + grab_offset;
    // With a view from 0 to 1000 and a gun 200 wide, x stays in 100 to 960: the gun may stick out
    // by 60 on the right.
    pos.x = std::clamp(pos.x, seen.left + half.x, seen.right - half.x + past_right_edge);
    pos.y = std::clamp(pos.y, seen.top + half.y - above_top, seen.bottom - half.y);
    const double fade = loop_fade_seconds();
    // bubble_hit was cleared in the begin step and set since by bubbles that reached the vehicle,
    // so one loop rises while the other falls.
    soap_s.set_gain(bubble_hit ? 0 : 1, fade);
    soap_so.set_gain(bubble_hit ? 1 : 0, fade);
    spray();
  } else if (busy) {
    // The move is ordered once. Its end hands over to the brush, and destroy() stands last there
    // because the lines before it still use this gun.
    if (!driving_off) {
      driving_off = true;
      // Out of sight on the widest screens too.
      const double away = std::max(home.x + drive_off_shift, view().right + box().width());
      move_to({away, home.y}, drive_off_speed, [this] {
        for (Brush& brush : world().all<Brush>()) brush.enter();
        if (FoamHolder* holder = holder_of(world())) holder->state = FoamHolder::Phase::brush;
        soap_s.stop();
        soap_so.stop();
        destroy();
      });
    }
  } else {
    const double left = distance(pos, home);
    if (left <= home_reach) {
      // Only the arrival turns the bobbing on, so the space key's choice is not overruled in each
      // frame at home.
      if (std::exchange(returning_, false)) bob_on = true;
    } else {
      returning_ = true;
      // `left` is above 10 here, so the division cannot be by zero. From 35 away the gun goes to
      // 15, then at the slower speed to 5, where it rests without snapping to home.
      const double speed = left < 2 * home_reach ? return_speed_near : return_speed;
      pos += (home - pos) / left * std::min(speed, left);
    }
  }
  bob();
}

void FoamGun::spray() {
  const auto throw_bubble = [&](Vec2 at) { create<FlyingBubble>(at, bubble_depth); };
  const Vec2 mouth = pos + nozzle;
  // Each of the 6 jets throws one certain bubble and up to 6 more, so a frame makes 6 to 42 of
  // them, 24 on average.
  for (int jet = 0; jet < jets; ++jet) {
    throw_bubble(mouth);
    for (const Vec2 shift : nozzle_spread) {
      if (random().chance(0.5)) throw_bubble(mouth + shift);
    }
  }
  if (!wash || !wash->ghost_bubbles) return;
  for (int round = 0; round < 2; ++round) {
    for (const Vec2 mouth_of_ghost : ghost_mouths) create<GhostBubble>(pos + mouth_of_ghost, bubble_depth);
  }
}

void FoamGun::bob() {
  if (!bob_on) {
    if (bob_value > 0) bob_value = std::clamp(bob_value - bob_step, bob_step, 1 - bob_step);
    return;
  }
  // bob_value swings between about 0 and 1 in steps of 0.07. At the top it turns back; at the
  // bottom it turns and changes side, so the gun is drawn about 10 above home and then as far
  // below, while pos stays put.
  if (bob_value >= 1) bob_sign = -bob_sign;
  if (bob_value <= 0) {
    bob_sign = -bob_sign;
    bob_side = -bob_side;
  }
  bob_value += bob_sign * bob_step;
}

double FoamGun::bob_offset() const { return distance(pos, home) <= home_reach ? bob_side * bob_value * bob_height : 0; }

void FoamGun::on_draw(Canvas& canvas) {
  Look look = this->look();
  canvas.draw(figure, pos + Vec2{0, bob_offset()}, look);
}

void FoamGun::on_key(Key key) {
  if (key == Key::space) bob_on = !bob_on;
}

void FoamGun::on_room_end() {
  if (world().room_kept) return;
  soap_s.stop();
  soap_so.stop();
}

namespace {

/// A hose from `start` to `far_end`, its first bend `reach` to the right, as low as a hose hanging from that height.
HoseCurve sagging_hose(const Rect& seen, Vec2 start, double reach, Vec2 far_end) {
  // The lower the hose starts, the lower it sags: in a view from 0 to 600 a start at 0 sags to
  // 360, one at 300 to 500.
  const double sag =
      lerp(seen.top + 0.6 * seen.height(), seen.bottom + 40, share_between(seen.top, seen.bottom, start.y));
  const Vec2 first{start.x + reach, sag};
  return {start, first, {(first.x + far_end.x) / 2 + 100, sag}, far_end};
}

}  // namespace

HoseCurve GunHose::curve() const { return sagging_hose(view(), target->pos + FoamGun::hose_socket, 60, {1260, -160}); }

void GunHose::on_end_step() {
  ToolHose::on_end_step();
  depth += std::exchange(depth_nudge_, 0);
}

void GunHose::on_key(Key key) {
  // To see what the hose passes in front of and behind, for the frame after the key.
  constexpr double nudge = 10;
  if (key == Key::kp_4) depth_nudge_ = -nudge;
  if (key == Key::kp_5) depth_nudge_ = nudge;
}

HoseCurve TrailingHose::curve() const { return sagging_hose(view(), target->pos, 80, {980, -120}); }

void TrailingHose::on_end_step() {
  ToolHose::on_end_step();
  if (target) pos = target->pos;
}

// Bubbles

void Bubble::on_create() {
  set_sprite(builtin("spr_g2_flyBuble"));
  figure.speed = 0;
  figure.frame = 1;
  start_ = pos;
  start_scale_ = random().real(0.06, 0.1);
  full_scale_ = random().real(0.07, 0.2);
  scale = both(start_scale_);
  angle = random().whole(0, 360);
  direction_ = random().whole(170, 233);
  dist_ = random().whole(10, 410);
  ddist_ = dist_ + 140;
  second_stamp_ = {1.0 * random().whole(-12, 12), 1.0 * random().whole(-12, 12)};
}

// The bubble is judged once, when it has flown more than dist_; until then it passes over the
// vehicle freely. On the vehicle 4 in 5 land; of the rest 1 in 5 bounces and the others vanish, so
// 4 in 100 bounce. Off the vehicle 1 in 11 flies on. Survivors go once they are more than ddist_
// from their start.
void Bubble::on_step() {
  pos += polar(speed_, direction_);
  const double flown = distance(pos, start_);
  if (flying_on_) {
    if (flown > ddist_) destroy();
    return;
  }
  scale = both(lerp(start_scale_, full_scale_, clamp01(flown / 100)));
  if (flown <= dist_) return;

  flying_on_ = true;
  FoamHolder* holder = holder_of(world());
  if (holder && holder->pose.contains(pos)) {
    for (FoamGun& gun : world().all<FoamGun>()) gun.bubble_hit = true;
    if (random().whole(0, 4) == 1) {
      figure.frame = 0;
      if (random().whole(0, 4) != 1) return destroy();
      direction_ = random().whole(0, 360);
      speed_ = 7;
      return;
    }
    holder->land(pos, second_stamp_, scale.x, angle, 0);
    return destroy();
  }
  alpha = 0.6;
  if (random().whole(0, 10) != 1) return destroy();
  speed_ = 9;
}

void Bubble::on_draw(Canvas& canvas) {
  // Each frame of the bubble's strip is a texture of its own, and the bubbles that bounce off the vehicle, in the
  // other frame, are strewn among those that fly: drawn in their own order, each change of frame would take a draw call
  // of its own. So the flying ones are drawn first, then the bounced ones over them.
  const std::int64_t now = world().frame();
  if (drawn_in_ == now) return;
  for (const bool flying : {true, false}) {
    for (Bubble& bubble : world().all<Bubble>()) {
      if (!bubble.visible || (bubble.figure.frame == 1) != flying) continue;
      bubble.draw_self(canvas);
      bubble.drawn_in_ = now;
    }
  }
}

void GhostBubble::on_create() {
  Bubble::on_create();
  dist_ = random().whole(30, 200);
  direction_ = random().whole(180, 251);
  speed_ = 25;
  visible = false;
}

void GhostBubble::on_step() {
  Bubble::on_step();
  // It starts behind the gun, and shows once it has come out from under it.
  if (!visible) {
    const auto gun = world().find<FoamGun>();
    visible = !gun || !gun->box().contains(pos);
  }
}

void Fleck::on_create() {
  set_sprite(builtin("spr_g2_flyoutbuble"));
  figure.speed = 0;
  depth = flyout_depth;
  // The throw is turned a quarter to either side, giving 20 to 160 or -160 to -20 degrees, so no
  // fleck leaves within 20 degrees of the horizontal.
  direction_ = random().whole(-70, 70) + (random().chance(0.5) ? -90 : 90);
  angle = random().whole(0, 360);
  speed_ = random().whole(2, 6);
  scale = both(random().real(0.05, 0.2));
  life_ = random().whole(8, 40);
}

void Fleck::on_step() {
  pos += polar(speed_, direction_);
  if (--life_ < 0) destroy();
}

// The brush and the sprayer

void StrokeTool::follow() {
  if (md) pos.x = std::clamp(mt_mouse.x + grab_x, minx, maxx);
}

bool StrokeTool::work() {
  FoamHolder* holder = holder_of(world());
  if (!holder) return false;
  // The sweep comes before previous_x is moved on, so the holder can still read both ends of this
  // frame's movement.
  holder->sweep(*this);
  previous_x = pos.x;
  bool over = false;
  for (int probe = 0; probe < probes; ++probe) {
    const Vec2 at = pos + Vec2{0, probe_top + probe * probe_step};
    if (!holder->pose.contains(at)) continue;
    over = true;
    create<Fleck>(at, flyout_depth);
  }
  return over;
}

void StrokeTool::on_press() {
  if (md) return;
  taken();
  md = true;
  grab_x = pos.x - mt_mouse.x;
}

void StrokeTool::on_release() {
  if (!md) return;
  md = false;
  let_go();
}

void Brush::on_create() {
  set_sprite(loadSprite("trains_game/wash/spr_g2_brush_strip3.png", "spr_g2_brush", 3));
  figure.speed = 0;
  depth = brush_rest_depth;
  home = pos;
  previous_x = pos.x;
}

void Brush::spin_up() {
  rotate_s = snd("gc_wash_brushrotation", {.loop = true});
  rotate_s.set_gain(0, 0);
  rotate_s.set_gain(1, 0.2);
  rotate_so = snd("gc_wash_brushrotation_over", {.loop = true});
  rotate_so.set_gain(0, 0);
  figure.speed = 1;
}

void Brush::enter() {
  depth = brush_entry_depth;
  move_to({minx, pos.y}, entry_speed, [this] { end_of_move(); });
}

// moves_left starts at 2 and drops with each ended move. After the entry it is 1 and the child may
// pull. After the stroke it is 0 and the brush drives back to home, where the next call takes the
// last branch: the sprayer is brought and the brush leaves. move_out makes later calls do nothing.
void Brush::end_of_move() {
  if (move_out) return;
  moves_left = std::clamp(moves_left - 1, 0, 10);
  if (moves_left > 0) {
    busy = false;
    gesture.start(world().state<TrainsData>().curr_stage == 0 ? 10 : seconds(7));
  } else if (std::abs(pos.x - home.x) > 0.5) {
    move_to({home.x, pos.y}, back_speed, [this] { end_of_move(); });
  } else {
    stop_loops();
    figure.speed = 0;
    move_out = true;
    if (wash) wash->bring_sprayer();
    move_to({away_x, pos.y}, entry_speed);
    if (wash) wash->current_phase = RailwayWash::Phase::brush_done;
  }
}

void Brush::stop_loops() {
  rotate_s.set_gain(0, 0.2);
  rotate_so.set_gain(0, 0.2);
  rotate_s.stop();
  rotate_so.stop();
}

void Brush::on_end_step() {
  if (!spinning()) return;
  follow();
  const bool over = work();
  rotate_s.set_gain(over ? 0 : 1, 0.1);
  rotate_so.set_gain(over ? 1 : 0, 0.1);
}

void Brush::on_press() {
  if (busy || !spinning() || following()) return;
  StrokeTool::on_press();
}

void Brush::show_gesture() {
  const WashedVehicle* vehicle = wash ? wash->transport.get() : nullptr;
  const bool rightward = !vehicle || vehicle->pos.x > pos.x;
  // The hand points toward the vehicle, or to the right if there is none: from x 130 it reaches to
  // 310.
  create<obj_g2_hand>(pos, 0, Vec2{pos.x + (rightward ? gesture_reach : -gesture_reach), pos.y})->start();
  gesture.start(seconds(9));
}

void Brush::on_room_end() {
  if (!world().room_kept) stop_loops();
}

void WaterSprayer::on_create() {
  set_sprite(loadSprite("trains_game/wash/wash.json", "spr_wash_water_col"));
  figure.play("idle");
  home = pos;
  previous_x = pos.x;
  move_to({sprayer_stop_x, pos.y}, sprayer_entry_speed, [this] { end_of_move(); });
  wsnd = snd("gc_wash_waterspray", {.loop = true});
  wsnd.set_gain(0, 0);
  wosnd = snd("gc_wash_waterspray_over", {.loop = true});
  wosnd.set_gain(0, 0);
}

// Three calls make the round. The arrival clears move_in and starts the short wait for ready().
// The stroke's end sends the sprayer back to home with touch turned off. At home it fades its
// sounds, ends the wash and leaves.
void WaterSprayer::end_of_move() {
  if (move_in) {
    move_in = false;
    until_ready.start(sprayer_wait_frames);
    return;
  }
  if (move_out) return;
  moves_left = std::clamp(moves_left - 1, 0, 10);
  if (std::abs(pos.x - home.x) > 0.5) {
    move_to({home.x, pos.y}, back_speed, [this] { end_of_move(); });
    mt_enable = false;
    return;
  }
  for (Brush& brush : world().all<Brush>()) brush.stop_loops();
  wsnd.set_gain(0, 0.2);
  wosnd.set_gain(0, 0.2);
  // With the speed at 0 on_end_step() returns early and cannot raise the gains again.
  figure.speed = 0;
  move_out = true;
  if (wash) wash->finish();
  move_to({away_x, pos.y}, entry_speed);
}

void WaterSprayer::ready() {
  move_in = false;
  figure.play("action");
  wsnd.set_gain(1, 0);
  if (wash) wash->spray_phase();
}

void WaterSprayer::on_end_step() {
  if (figure.speed <= 0) return;
  follow();
  const bool over = work();
  const bool spraying = figure.animation() == "action";
  // The water starts at full gain in ready() and settles here to 0.3; over the vehicle it gives
  // way to the other loop.
  wsnd.set_gain(over ? 0 : spraying ? 0.3 : 0.1, 0.1);
  wosnd.set_gain(over ? 1 : 0, 0.1);
}

void WaterSprayer::on_press() {
  if (md || move_in || move_out) return;
  StrokeTool::on_press();
}

void WaterSprayer::on_room_end() {
  if (world().room_kept) return;
  wsnd.stop();
  wosnd.stop();
}

}  // namespace wf::railway_wash
