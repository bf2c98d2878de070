/*
 * Runs the police car frame by frame on a physics body joined to four wheels. Each step moves the
 * camera, reads the road contact that the wheels reported, sets the speed limits, and then, unless
 * the race is paused, handles hops, sounds, catches and unloading. Most of this works by rewriting
 * the body's velocity, so the order within a step matters. The end of the step and the drawing add
 * particles and place the wheel pictures on the figure's bones.
 */
#include "games/police/car/car.hpp"

#include "core/helpers/log.hpp"
#include "core/progress/town.hpp"
#include "games/police/car/camera.hpp"
#include "games/police/car/repair.hpp"
#include "games/police/catching.hpp"
#include "games/police/parts.hpp"
#include "games/police/pickups.hpp"
#include "games/police/progress.hpp"
#include "games/police/road/segment.hpp"
#include "games/police/robbers/robber.hpp"

namespace wf::police {
namespace {

// The body, before its scale: a low cab over a long bonnet and boot.
constexpr std::array<Vec2, 6> outline{{{-100, -50}, {-30, -80}, {10, -80}, {100, -50}, {100, -15}, {-100, -15}}};
constexpr Material body_material{.density = 0.5, .friction = 0.1, .restitution = 0.2, .group = track_group};
constexpr double body_mass = 1.4;
constexpr double linear_damping = 0.9;
constexpr double angular_damping = 1.5;

constexpr double wheel_radius = 20;  // not scaled
// Scaled by 1.2 and with the car level, these put the wheels 72 px to either side of its position
// and 6 px above it.
constexpr std::array<Vec2, 2> wheel_pos{{{-60, -5}, {60, -5}}};
constexpr double wheel_scale = 0.26;  // of the wheel's picture
constexpr double torque = 28;
constexpr double wheel_speed = 24;
constexpr Spring suspension{.frequency = 11, .damping_ratio = 0.32};
constexpr Material road_wheel{.density = 0.2, .friction = 3, .group = track_group};
constexpr Material anti_wheel{.density = 0.2, .friction = 30, .group = antiwheel_group};

constexpr double air_tilt = 30;  // degrees either way
// Of the normal speed: 0.3 of 13 caps a searching, slowed or broken car at 3.9 px a frame.
constexpr double search_share = 0.3;
// The share of the normal speed that full damage takes away: half damage leaves 13 * (1 - 0.35) =
// 8.45.
constexpr double damage_loss = 0.7;
// The cap grows by this factor each frame, so an undamaged car goes from 3.9 back to 13 in seven
// frames.
constexpr double speed_growth = 1.2;
constexpr double push = 1.3;
constexpr double brake = 0.75;
constexpr double vertical_brake = 0.6;
// That is above 6.5 and below 5.2 px a frame. Between the two the sound that is playing goes on,
// so a speed that wavers round one limit does not keep swapping them.
constexpr double fast_engine = 0.5;  // of the top speed: the fast engine above, the slow one below the next
constexpr double slow_engine = 0.4;
constexpr double siren_gain = 0.3;
constexpr double catch_reach = 160;
constexpr double ramp_reach = 200;
constexpr double ramp_above = 50;
constexpr double landing_reach = 150;
constexpr double tutorial_landing_reach = 80;
constexpr double dust_speed = 20;
/// A car wedged on an edge, such as the lip of a tunnel's open mouth after a jump, hops on after this long; a car
/// that stalls on a raised section drops through it sooner.
constexpr double stuck_after = 4;  // seconds
constexpr Vec2 hop{8, -12};
constexpr double hop_lift = 40;

constexpr double camera_lock_distance = 200;

ParticleType smoke_type(Sprite sprite) {
  return {.sprite = std::move(sprite),
          .life = {40, 50},
          .speed = 5,
          .direction = {160, 200},
          .size = {0.3, 0.32},
          .colours = {Colour::hex(0x000000), Colour::hex(0x808080), Colour::hex(0x804040)},
          .alphas = {0.51, 0.41, 0.13}};
}

ParticleType flare_type(Sprite sprite) {
  return {.sprite = std::move(sprite),
          .life = {30, 50},
          .speed = 5,
          .direction = {160, 200},
          .size = {0.1, 0.2},
          .colours = {Colour::hex(0xffff00), Colour::hex(0xff8080), Colour::hex(0x000000)},
          .alphas = {0.41, 0.54, 0.3},
          .blend = Blend::add};
}

ParticleType cloud_type(Sprite sprite) {
  return {.sprite = std::move(sprite),
          .life = {50, 70},
          .speed = 5,
          .direction = {160, 200},
          .size = {0.2, 0.25},
          .colours = {Colour::hex(0x808080), Colour::hex(0xff0000), Colour::hex(0x000000)},
          .alphas = {0.27, 0.41, 0.78}};
}

ParticleType dust_type(Sprite sprite) {
  return {.sprite = std::move(sprite),
          .life = {10, 20},
          .speed = {3, 6},
          .speed_wobble = 1,
          .direction = {150, 170},
          .turn = 0,
          .gravity = {0, 0.2},
          .size = 0.1,
          .colours = {Colour::hex(0xffff00), Colour::hex(0xffffff)},
          .alphas = {1}};
}

}  // namespace

// The body must be built before the wheels, whose joints hang on it. The bones are read here too,
// so that the window's place is known before the first drawing.
void PoliceCar::on_create() {
  set_sprite(loadSprite("game_policeracing/race/police.json", "pl_police"));
  figure.play("idle3");
  scale = both(car_scale);
  repair = create_piece<RepairButton>(pos, depth - 1, Ref<PoliceCar>(this));
  slow_time = seconds(0.8);
  boost_timer = seconds(2.5);
  // The counter starts full, so nothing can be caught in the first half second.
  catch_timer = catch_counter = seconds(0.5);
  robber_fly_timer = seconds(0.5);
  furthest_x = pos.x;
  build_body();
  build_wheels();
  read_bones();
  figure.set_attachment("wheel_1", "");
  figure.set_attachment("wheel_2", "");
  loadSprite("game_policeracing/race/police_wheel.png", "pl_police_wheel");
  const RaceParts& control = race();
  smoke = smoke_type(control.pictures.smoke);
  flare = flare_type(control.pictures.flare);
  cloud = cloud_type(control.pictures.cloud);
  dust = dust_type(control.pictures.flare);
}

void PoliceCar::build_body() {
  body = physics().add_body(
      {.pos = pos, .angle = angle, .linear_damping = linear_damping, .angular_damping = angular_damping}, this);
  std::array<Vec2, outline.size()> corners;
  // The outline is scaled by hand, because the physics shape takes plain corner points: the roof
  // at -80 ends up 96 px above the car's position.
  std::ranges::transform(outline, corners.begin(), [](Vec2 point) { return point * car_scale; });
  body.add_polygon(corners, body_material);
  body.set_mass(body_mass);
}

// Can be called again at any time while the body exists: the old wheels go first. The new ones are
// placed by the object's own position and angle, so these must already be up to date.
void PoliceCar::build_wheels() {
  for (const auto& wheel : {front_wheel.as<Instance>(), back_wheel.as<Instance>(), front_counter_wheel.as<Instance>(),
                            back_counter_wheel.as<Instance>()}) {
    wheel.destroy();
  }
  const auto place = [&](int index) { return pos + rotated(wheel_pos[index] * car_scale, angle); };
  const auto make = [&](auto& wheel, bool back, const Material& material, auto... args) {
    const Vec2 at = place(back ? 1 : 0);
    wheel = create_piece<std::remove_reference_t<decltype(*wheel)>>(at, depth - 1, args...);
    // The wheel itself is given as the body's owner, which is how contacts lead back to game
    // objects.
    wheel->body = physics().add_body({.pos = at, .angle = angle}, wheel.get());
    wheel->body.add_circle(wheel_radius, material);
  };
  make(front_wheel, false, road_wheel, false);
  make(back_wheel, true, road_wheel, true);
  make(front_counter_wheel, false, anti_wheel);
  make(back_counter_wheel, true, anti_wheel);
  // Each wheel slides on its spring along the vertical axis. All four joints get a motor speed,
  // but only the back pair's motors run, at 24 and -24.
  const auto join = [&](Joint& joint, Body& wheel, double speed, bool motor) {
    joint = Joint::wheel(body, wheel, wheel.position(), {0, 1}, suspension);
    joint.set_motor(torque, speed);
    joint.enable_motor(motor);
  };
  // The names are the other way round: the wheel called back is the one in front, and it drives.
  join(front_joint, front_wheel->body, -wheel_speed, false);
  join(back_joint, back_wheel->body, wheel_speed, true);
  join(front_counter_joint, front_counter_wheel->body, wheel_speed, false);
  join(back_counter_joint, back_counter_wheel->body, -wheel_speed, true);
}

// The front pair's motors are never switched on when the joints are made, so these two are enough.
void PoliceCar::switch_off_motors() {
  back_joint.enable_motor(false);
  back_counter_joint.enable_motor(false);
}

double PoliceCar::damage() const { return repair ? repair->fill : 0; }

void PoliceCar::boost_request() {
  if (broken || !chasing) return;
  boosted = true;
  // A second flash during a boost refills the time to 2.5 seconds and does not add to it.
  boost_counter = boost_timer;
}

void PoliceCar::show_chase() { figure.play(broken ? "idle4" : "idle"); }

// Must run before the first paused step, since that step sets both the velocity and the figure's
// speed to zero. The angle saved here is also the one that the car is held at during the pause.
void PoliceCar::hold_for_pause() {
  pause_speed = velocity();
  pause_speed_img = figure.speed;
  pause_rot = body.angle();
}

void PoliceCar::release_after_pause() {
  figure.speed = pause_speed_img;
  set_velocity(pause_speed);
  body.set_transform(body.position(), pause_rot);
}

void PoliceCar::on_step() {
  RaceParts& control = race();
  follow_with_camera();
  // The wheels set these flags at the end of a step, so this is the contact of the step before.
  grounded = front_col || back_col;
  if (!grounded) {
    const double tilt = turn_between(0, body.angle());
    // In the air the car may lean 30 degrees at most, so a tilt of 45 is put back to 30 and it
    // comes down on its wheels.
    if (std::abs(tilt) > air_tilt) body.set_transform(body.position(), std::clamp(tilt, -air_tilt, air_tilt));
  }
  // Both counters stand still during a pause, so no boost or slowdown is used up by it. A stop
  // ends a boost early.
  if (!control.paused) {
    if (slow_counter > 0 && --slow_counter == 0) slowed = false;
    if (boost_counter > 0 && (--boost_counter == 0 || stop)) {
      boost_counter = 0;
      boosted = false;
    }
  }
  limit_speed();
  // Only the sideways speed goes, so a car that is stopped in the air still falls to the road,
  // where unloading can begin.
  if (stop) set_velocity({0, velocity().y});
  if (control.paused) {
    figure.speed = 0;
    set_velocity({});
    body.set_spin(0);
    // The first paused step has no saved place and takes the body's own; later steps put the body
    // back there, whatever the physics did in between.
    body.set_transform(paused_at.value_or(body.position()), pause_rot);
    paused_at = body.position();
    return;
  }
  paused_at.reset();
  hop_if_stuck();
  play_engine();
  play_siren();
  catch_check();
  if (stop && grounded) unload();
  // The factor works again on each frame that the key is held: 10 becomes 8, then 6.4. It comes
  // after the speed limits, which see the result only on the next step.
  if (world().key_held(Key::left)) set_velocity({velocity().x * 0.8, velocity().y});
  if (world().key_held(Key::right)) set_velocity({velocity().x * 1.2, velocity().y});
}

void PoliceCar::follow_with_camera() {
  Rect& camera = world().camera;
  // Once locked on, the camera follows for good, even if the car falls back.
  if (!camera_locked && pos.x > camera.left + camera_lock_distance) camera_locked = true;
  if (!camera_locked) return;
  // The car moves on after the camera has: where it will stand counts too.
  const Sight sight{box().joined(box().moved(velocity())), road_line_under(world(), pos)};
  Vec2 target = follow_target(pos, camera.size());
  target.y = top_in_sight(target.y, camera.height(), sight);
  Vec2 step = target - camera.top_left();
  // Steps under a pixel are dropped, so the camera comes to rest and does not creep.
  if (std::abs(step.x) < 1) step.x = 0;
  if (std::abs(step.y) < 1) step.y = 0;
  camera_step = step;
  camera = camera.moved(step / 2);
  // Easing only half the way may leave the car or the road outside the view, so the top edge is
  // corrected at once, without easing.
  camera = camera.moved({0, top_holding(camera.top, camera.height(), sight) - camera.top});
}

void PoliceCar::hop_if_stuck() {
  // Gains of a pixel or less leave the mark where it is, so they add up: a car creeping 0.3 px a
  // frame counts as moving on the fourth frame. Rolling backwards counts as stalling.
  if (stop || pos.x > furthest_x + 1) {
    furthest_x = std::max(furthest_x, pos.x);
    frames_stalled = 0;
    return;
  }
  if (++frames_stalled < seconds(stuck_after)) return;
  frames_stalled = 0;
  hopping = true;
  // A wheel that has been driven into the edge holds the car there on its spring: the car rises off it, and gets
  // its wheels anew.
  const Vec2 lifted = body.position() - Vec2{0, hop_lift};
  body.set_transform(lifted, body.angle());
  // The wheels are built from this position, so it has to follow the body before they are made.
  pos = lifted;
  build_wheels();
  // A car already faster than 8 px a frame keeps its forward speed; a slower one gets 8. The
  // negative height speed is upwards.
  const Vec2 leap{std::max(velocity().x, hop.x), hop.y};
  set_velocity(leap);
  // The new wheels start at rest and would drag the body back through their springs if they did
  // not get the same speed.
  for (Body* wheel : {&front_wheel->body, &back_wheel->body, &front_counter_wheel->body, &back_counter_wheel->body}) {
    wheel->set_velocity(leap);
  }
}

bool PoliceCar::ramp_pushes() const {
  const auto ramp = nearest_ramp(world(), pos);
  // The distance is taken from a point 50 px above the ramp, nearer to where a car on it would be.
  return ramp && ramp->active && distance(ramp->pos - Vec2{0, ramp_above}, pos) < ramp_reach;
}

// All changes are made to a copy of the velocity and build on one another, from boost to ramp to
// station to robber to cap. Damage lowers each of the target speeds.
void PoliceCar::limit_speed() {
  const double d = damage();
  const bool ramp = ramp_pushes();
  Vec2 v = velocity();
  const double speed_now = length(v);

  // The cap drops at once, while it recovers step by step below. A boosted or flying car keeps the
  // cap it had.
  if (grounded && !boosted && ((!chasing && !to_station) || broken || slowed)) {
    max_speed = search_share * normal_speed;
  } else if (max_speed < normal_speed) {
    max_speed = std::clamp(max_speed * speed_growth, 1.0, normal_speed * (1 - damage_loss * d));
  }
  if (boosted && !broken) {
    // From 30 undamaged down to 10 at full damage. The speed grows by 1.3 a frame: 10, 13, 16.9
    // and on up to the target.
    const double target = 10 + 20 * (1 - d);
    if (speed_now < target) v = {std::clamp(v.x * push, 1.0, target), v.y * 1.01};
  }
  if (ramp && !slowed && !broken) {
    const double target = 10 + 30 * (1 - d);
    // The height speed is held between half the target upwards and zero, so a ramp also wipes out
    // any fall: 5 downwards becomes 0.
    if (length(v) < target) v = {std::clamp(v.x * push, 3.0, target), std::clamp(v.y * 1.2, -target / 2, 0.0)};
  }
  if (to_station) {
    // Twice the normal speed when undamaged, 26, and the plain 13 at full damage.
    const double target = normal_speed * (2 - d);
    if (length(v) < target) v = {std::clamp(v.x * push, 1.0, target), v.y * 1.01};
  }
  // The hop sets the stall count to zero, so the flag outlasts the next step even if the wheels
  // still report the road they have just left.
  if (hopping && grounded && frames_stalled > 0) hopping = false;
  // A chasing car in the air or in a boost is braked and drawn down when it passes over the
  // nearest robber, so that it lands by him. This repeats on each frame within reach.
  if ((!grounded || boosted) && chasing && !hopping) {
    const auto robbers = robbers_of(world());
    Ref<Robber> nearest;
    for (const auto& robber : robbers) {
      if (!nearest || distance(robber->pos, pos) < distance(nearest->pos, pos)) nearest = robber;
    }
    if (nearest) {
      const Vec2 below = nearest->pos + Vec2{0, 50};
      // In the tutorial the pull starts later, but is ten times as strong.
      const double reach = in_tutorial() && !grounded ? tutorial_landing_reach : landing_reach;
      if (std::abs(below.x - pos.x) < reach && pos.y < below.y) v = {v.x * 0.8, v.y + (in_tutorial() ? 0.5 : 0.05)};
    }
  }
  // Speed is bled off over several frames and not cut: with no other force, 13 falls below a cap
  // of 3.9 in five. If the forward speed is within the cap, the excess is vertical, and that part
  // is braked instead.
  if (!ramp && !boosted && !to_station && !hopping && grounded && length(v) > max_speed) {
    v = v.x > max_speed ? Vec2{v.x * brake, v.y} : Vec2{v.x, v.y * vertical_brake};
  }
  if (v != velocity()) set_velocity(v);
}

void PoliceCar::play_engine() {
  if (broken) return;
  RaceSounds& sounds = race().sounds;
  if (!boosted && !ramp_pushes()) {
    snd_boosted.stop();
    const double ahead = velocity().x;
    if (ahead > fast_engine * top_speed) {
      snd_slow.stop();
      if (!snd_fast) snd_fast = sounds.play(RaceSound::engine_fast, true);
    } else if (ahead < slow_engine * top_speed) {
      snd_fast.stop();
      if (!snd_slow) snd_slow = sounds.play(RaceSound::engine_slow, true);
    }
  } else {
    snd_fast.stop();
    snd_slow.stop();
    if (!snd_boosted) snd_boosted = sounds.play(RaceSound::engine_boosted, true);
  }
}

void PoliceCar::play_siren() {
  // The siren stops as soon as the chase does; while it plays, the next check keeps it from being
  // started again on each frame.
  if (!chasing) return snd_alarm.stop();
  if (snd_alarm) return;
  snd_alarm = race().sounds.play(RaceSound::alarm, true);
  snd_alarm.set_gain(0);
  snd_alarm.set_gain(siren_gain, 2.0 * world().room().speed / 1000);
}

void PoliceCar::catch_check() {
  // This pause between catches lets at most one robber be taken at a time, even when several are
  // in reach.
  if (catch_counter > 0) {
    --catch_counter;
    return;
  }
  Ref<Robber> taken;
  for (const auto& robber : robbers_of(world())) {
    if (robber->caught || distance(robber->pos, pos) > catch_reach) continue;
    if (robber->state == Robber::State::to_station || robber->state == Robber::State::helicopter_waits) {
      continue;
    }
    if (robber->animation() == "hatch_drop") continue;
    // The first fitting robber in the list is taken, which need not be the nearest.
    taken = robber;
    break;
  }
  if (!taken) return;
  taken->caught = true;
  taken->share = 1;
  figure.play("idle2");
  if (window) create_piece<Handcuffs>(*window, depths::robber - 1, Ref<PoliceCar>(this), taken);
  catch_counter = catch_timer;
  // A catch ends the boost.
  boost_counter = 0;
  boosted = false;
}

// Called on each step while the car stands at the station. It lets out one robber at a time, and
// the call after the last one closes the race.
void PoliceCar::unload() {
  if (!caught_levels.empty()) {
    // The counter starts at zero, so the first robber leaves at once.
    if (robber_fly_counter > 0) {
      --robber_fly_counter;
      return;
    }
    const Vec2 start = window.value_or(pos) + Vec2{20, 30};
    create_piece<Robber>(start, depths::robber, Robber::Unloaded{caught_levels.front(), house - Vec2{100, 100}});
    const int level = level_of(race());
    // Higher levels empty the car faster: at level 3 the wait is a third. The lower bound of 1
    // keeps a level of zero from dividing by zero.
    robber_fly_counter = robber_fly_timer / std::max(level, 1);
    caught_levels.erase(caught_levels.begin());
    return;
  }
  to_station = false;
  // Clearing this keeps the steps that follow from coming back here, so the level goes up once and
  // the leaving timer starts once.
  stop = false;
  if (const auto bar = race().progress) bar->level_up();
  if (const auto station = world().find<PoliceStation>()) station->close();
  remove_label(world());
  until_leaving.start(seconds(0.7));
}

void PoliceCar::leave_race() { room_goto_ext_i(rm_main_menu); }

void PoliceCar::on_end_step() {
  const double speed_now = speed();
  const RaceParts& control = race();
  if (boosted) {
    const Vec2 exhaust_at = pos + polar(120, angle + 168);
    const Rect around = Rect::around(exhaust_at, {16, 16});
    exhaust.burst_within(cloud, around, 7);
    exhaust.burst_within(flare, around, 15);
    exhaust.burst_within(smoke, around, 5);
  }
  if (speed_now > dust_speed) {
    const auto puff = [&](double reach, double turn) {
      const Vec2 at = pos + polar(reach, angle + turn);
      exhaust.burst_along(dust, at - Vec2{5, 0}, at + Vec2{5, 0}, 5);
    };
    if (front_col) puff(50, -4);
    if (back_col) puff(75, 182);
  }
  // During a pause the particles freeze where they are and are still drawn.
  if (!control.paused) exhaust.step(world().random());
}

// The places move with the animation, so they are read again at each drawing. A bone that the
// figure lacks gives no value, and the users of these places check for that.
void PoliceCar::read_bones() {
  const auto bone_place = [&](std::string_view name) -> std::optional<Vec2> {
    if (const auto place = figure.bone(name, placement())) return place->pos;
    return std::nullopt;
  };
  window = bone_place("police_window");
  wheel_at_front = bone_place("bone2");
  wheel_at_back = bone_place("bone3");
}

void PoliceCar::on_draw(Canvas& canvas) {
  draw_self(canvas);
  draw_body(canvas, body);
  read_bones();
  const Sprite wheel = loadSprite("game_policeracing/race/police_wheel.png", "pl_police_wheel");
  // Both wheel pictures turn with the one physics wheel, and stand at zero during a pause.
  const double turn = race().paused || !front_wheel ? 0 : front_wheel->angle;
  for (const auto& at : {wheel_at_front, wheel_at_back}) {
    if (at) canvas.draw(wheel, *at, {.scale = both(wheel_scale), .angle = turn});
  }
}

void PoliceCar::on_draw_end(Canvas& canvas) { exhaust.draw(canvas); }

// Only the velocity is kept for the return; the place and angle are taken from the object itself
// when the body is rebuilt.
void PoliceCar::on_room_end() {
  if (leaving_for_pause()) prev_speed = velocity();
}

void PoliceCar::on_room_start() {
  // On an ordinary start the body and wheels already come from the creation, so only a return from
  // a pause builds them, the body first for the joints.
  if (!resuming_from_pause()) return;
  build_body();
  set_velocity(prev_speed);
  build_wheels();
}

void PoliceCar::on_destroy() {
  body.reset();
  // The engine and siren sounds loop, so they would play on after the car is gone.
  for (Sound* sound : {&snd_slow, &snd_fast, &snd_boosted, &snd_broken, &snd_alarm}) sound->stop();
  repair.destroy();
  for (const auto& wheel : {front_wheel.as<Instance>(), back_wheel.as<Instance>(), front_counter_wheel.as<Instance>(),
                            back_counter_wheel.as<Instance>()}) {
    wheel.destroy();
  }
}

void RoadWheel::on_end_step() {
  const auto car = this->car();
  if (!car) return;
  const auto touching = body.touching();
  const bool on_road =
      std::ranges::any_of(touching, [](Instance* other) { return dynamic_cast<SurfacePiece*>(other) != nullptr; });
  (back ? car->back_col : car->front_col) = on_road;
}

void RoadWheel::on_draw(Canvas& canvas) { draw_body(canvas, body); }

void CounterWheel::on_draw(Canvas& canvas) { draw_body(canvas, body); }

}  // namespace wf::police
