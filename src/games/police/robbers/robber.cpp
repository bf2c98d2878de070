/*
 * Drives a robber from its first appearance to its capture or getaway. Each step samples the
 * ground, then runs the handler for the current state; the ends of clips make many of the state
 * changes, so clip names and states have to stay in step. A clip held at speed 0 means that the
 * robber is ready but waiting to come into view. Countdowns are kept in steps. A robber let out at
 * the station skips all this and just flies to its house.
 */
#include "games/police/robbers/robber.hpp"

#include "core/helpers/log.hpp"
#include "games/police/car/car.hpp"
#include "games/police/catching.hpp"
#include "games/police/junk.hpp"
#include "games/police/parts.hpp"
#include "games/police/pickups.hpp"
#include "games/police/progress.hpp"
#include "games/police/road/segment.hpp"
#include "games/police/road/tunnel.hpp"
#include "games/police/robbers/calls.hpp"
#include "games/police/robbers/escape.hpp"

namespace wf::police {
namespace {

constexpr double start_inside = 50;  // it starts only this far inside the view
constexpr double frozen_beyond = 512;
constexpr double left_behind = 256;
constexpr double junk_reach = 40;
constexpr double scooter_junk_reach = 20;
constexpr double scooter_reach = 70;
constexpr double escape_height = 200;
constexpr double escape_far = 300;
constexpr double tunnel_cover_reach = 800;
// Has to equal hold_reach in escape.cpp, since the hatch sets the robber's x again from its own
// value while it waits.
constexpr double hatch_hold = 90;
constexpr double hatch_above_feet = 40;

}  // namespace

std::pair<int, int> robber_levels(int bar_level) {
  constexpr std::array<std::pair<int, int>, 8> table{{{1, 1}, {1, 2}, {1, 2}, {1, 3}, {2, 3}, {2, 3}, {2, 4}, {3, 4}}};
  // Levels outside 1 to 8 use the nearest end of the table: level 12 gives 3 to 4, and level 0
  // gives 1 to 1.
  return table.at(static_cast<std::size_t>(std::clamp(bar_level, 1, 8) - 1));
}

std::vector<Ref<Robber>> robbers_of(World& world) {
  std::vector<Ref<Robber>> robbers;
  for (Robber& robber : world.all<Robber>()) robbers.emplace_back(&robber);
  return robbers;
}

void Robber::on_create() {
  RaceParts& control = race();
  set_sprite(control.pictures.robber);
  figure.speed = 0;
  scale = both(robber_scale);
  if (unloaded) {
    level = unloaded->level;
    house = unloaded->house;
  } else {
    const auto [low, high] = robber_levels(level_of(control));
    level = std::clamp(random().whole(low, high), 1, 4);
  }
  figure.set_skin(fmt::format("robber_{}", level));
  figure.play("run");
  figure.speed = 0;
  // From 7 px a step at level 1 to 7.6 at level 4.
  normal_speed = 7 + (level - 1) * 0.2;
  run_speed = normal_speed;
  scooter_speed = 1.8 * normal_speed;
  // Higher levels lose their starting burst more slowly. Level 1 sheds its extra 3.5 px at 0.005 a
  // step, in about 700 steps; level 4 sheds 3.8 px at 0.0025, in about 1520.
  speed_fade = 0.005 / std::sqrt(level);
  escape_timer = seconds(20);
  ride_length = seconds(6 + level);
  // It is in the air, turned the other way, so it returns before being placed on the road.
  if (unloaded) {
    scale.x = -scale.x;
    state = State::to_station;
    share = 0;
    flight_start = pos;
    figure.play("floating");
    figure.speed = 1;
    return;
  }
  place_on_road();
}

void Robber::wait_in(const Ref<Hatch>& inside) {
  hatch = inside;
  // Moves along the hatch's slope first, then finds the ground at the new spot, as the height
  // there may differ.
  pos += polar(hatch_hold, inside->angle + 1);
  place_on_road();
  figure.play("hatch_jump_1");
  figure.frame = 0;
  // Speed 0 is what step_waiting takes as not started yet; any other speed here would keep it from
  // ever setting the robber off.
  figure.speed = 0;
}

void Robber::play(std::string_view animation, double speed) {
  figure.play(animation);
  figure.speed = speed;
}

double Robber::view_right() const { return race().camera.x + race().camera.width; }
double Robber::view_left() const { return race().camera.x; }

void Robber::on_step() {
  // Comes before the state handlers, because follow_ground uses the samples taken here.
  sample_ground();
  // A robber flying home ignores the view limits and the pause checks below.
  if (unloaded) return step_flying_home();
  // Too far ahead of the view, the robber stands still until the camera comes nearer.
  if (pos.x > view_right() + frozen_beyond) return;
  if (pos.x < view_left() - left_behind) return leave_play();
  if (race().paused) {
    figure.speed = 0;
    return;
  }
  switch (state) {
    case State::waiting: step_waiting(); break;
    case State::running: step_running(); break;
    case State::helicopter_waits: step_to_copter(); break;
    case State::to_hatch: step_to_hatch(); break;
    case State::throwing: step_throwing(); break;
    case State::caught: step_pulled(); break;
    case State::scooter: step_scooter(); break;
    case State::to_station: step_flying_home(); break;
    case State::run_off: step_running_off(); break;
  }
  // A handler may have destroyed the robber, and its sounds must not be touched after that.
  if (!alive()) return;
  const double gain = pan_gain(race().camera, pos.x);
  for (const Sound* sound : {&snd_run, &snd_throw, &snd_scooter_take, &snd_scooter, &snd_scooter_throw}) {
    sound->set_gain(gain);
  }
}

void Robber::leave_play() {
  ask_for_robber(world(), race());
  destroy();
}

void Robber::step_waiting() {
  // A speed other than 0 means the clip is already under way, so the start below happens once.
  if (figure.speed != 0 || pos.x >= view_right() - start_inside) return;
  // Set again on each step of the lesson's wait, so the 20 seconds count from the real start.
  escape_counter = escape_timer;
  if (from_cash_machine) {
    if (lesson_wait > 0) {
      --lesson_wait;
    } else {
      figure.speed = 1;
      if (cash_machine) cash_machine->figure.speed = 1;
      snd_cash_machine = race().sounds.play(RaceSound::robber_cash_machine);
    }
  } else if (hatch) {
    const double speed = in_tutorial() ? 2 : 1;
    // Robber and hatch get the same speed, so that the lid and the jump stay together.
    figure.speed = speed;
    hatch->figure.speed = speed;
    hatch->snd_open = race().sounds.play(RaceSound::hatch_open);
  } else {
    // Its hatch has gone and it has no cash machine, so there is nothing for it to come out of.
    return destroy();
  }
  // The burst that step_running wears down, for instance from 10.5 to 7 at level 1.
  run_speed = 1.5 * normal_speed;
}

void Robber::run_sound(bool on) {
  // Called on each step, so the loop is started only if it isn't already playing.
  if (on && !snd_run) snd_run = race().sounds.play(RaceSound::robber_run, true);
  if (!on) snd_run.stop();
}

void Robber::scooter_sound(bool on) {
  if (on && !snd_scooter) snd_scooter = race().sounds.play(RaceSound::robber_scooter, true);
  if (!on) snd_scooter.stop();
}

void Robber::step_running() {
  run_sound(true);
  scooter_sound(false);
  // While it throws the scooter away it stays where it is, though its state is already running.
  if (animation() != "samokat_throw") {
    pos.x += run_speed;
    // The legs speed up twice as much as the movement: at 1.5 times the normal speed the clip runs
    // at 2, and at normal speed at 1.
    figure.speed = 1 + (run_speed / normal_speed - 1) * 2;
    if (run_speed > normal_speed) run_speed -= speed_fade;
  }
  follow_ground();
  if (!caught && junk && distance(junk->pos, pos) < junk_reach) return throw_junk("oborot");
  const auto car = this->car();
  // The countdown moves only while the robber is ahead of the car and less than 200 px above it,
  // and never in the tutorial. Falling behind the car pauses it without resetting it.
  if (!in_tutorial() && car && !caught && pos.x > car->pos.x && pos.y - car->pos.y > -escape_height &&
      escape_counter > 0 && --escape_counter == 0) {
    escape();
    // A helicopter changes the state at once. For a hatch the state stays running until
    // place_escape_hatch assigns one.
    if (state != State::running) return;
  }
  if (race().car_in_tunnel) {
    const auto under = nearest_segment(world(), pos);
    const auto cover = nearest_cover(world(), pos);
    // With the car below ground, a robber up on the road makes its getaway unless a tunnel cover
    // is within 800 px.
    if (under && !under->tunnel_floor && (!cover || std::abs(cover->pos.x - pos.x) > tunnel_cover_reach)) escape();
  }
}

void Robber::throw_junk(std::string_view turn) {
  snd_throw = race().sounds.play(RaceSound::robber_throw);
  // The junk flies 0.3 seconds into the turn, counted down in step_throwing. The end of the
  // turning clip leads back to running or to the scooter.
  kick_countdown = seconds(0.3);
  play(turn);
  state = State::throwing;
}

void Robber::step_to_copter() {
  run_sound(false);
  // Needs both the helicopter's signal and a place well inside the view. Clearing the flag makes
  // the climb start only once.
  if (helicopter_waits && pos.x < view_right() - 100) {
    helicopter_waits = false;
    play("exit", 2);
  }
}

void Robber::step_to_hatch() {
  // Three phases: it runs to the hatch, stands with the drop clip frozen until it is well in view,
  // then drops. The clip's speed and dropping_in tell them apart.
  if (figure.speed != 0 && !dropping_in) {
    pos.x += run_speed;
    follow_ground();
    if (!hatch) {
      // The hatch has gone, so it runs off to the right instead.
      state = State::run_off;
      return;
    }
    // A hatch lies 40 px above the feet of a robber beside it on flat road, and a slope adds to that: the robber has
    // reached it within 40 px of where it would stand there.
    const double above_feet = pos.y - hatch_above_feet - hatch->pos.y;
    // For a hatch at x = 1000 the robber is caught between 930 and 990 and then set at 950. That
    // 60 px window is wider than one running step, so it can't be jumped over.
    if (std::abs(hatch->pos.x - 40 - pos.x) < 30 && std::abs(above_feet) < 40) {
      pos.x = hatch->pos.x - 50;
      pos.y -= 10;
      figure.play("hatch_drop");
      // Freezing the clip hands over to the second branch on the next step.
      figure.speed = 0;
      hatch->figure.play("hatch_ open2");
      hatch->figure.speed = 0;
    }
  } else if (figure.speed == 0 && pos.x < view_right() - 100 && !dropping_in) {
    run_sound(false);
    figure.speed = 1;
    if (hatch) {
      hatch->snd_open = race().sounds.play(RaceSound::hatch_open);
      hatch->figure.speed = 1;
    }
    // Shuts off both branches; from here the end of the drop clip finishes the getaway.
    dropping_in = true;
  }
}

void Robber::step_throwing() {
  pos.x += run_speed;
  follow_ground();
  // Fires on the one step where the countdown reaches 0, and does nothing if the junk has gone by
  // then.
  if (kick_countdown > 0 && --kick_countdown == 0 && junk) {
    junk->kick({junk->pos.x, junk->pos.y - 60});
    junk->depth = depths::robber + 1;
  }
}

void Robber::step_scooter() {
  // Before the ride it runs to the scooter, then waits with the taking clip frozen until it is 50
  // px inside the view.
  if (!on_scooter) {
    if (animation() != "samokat_take" && figure.speed != 0) {
      pos.x += run_speed;
      if (!scooter) {
        // The scooter vanished before it was reached, so it goes on running.
        state = State::running;
      } else if (distance(scooter->pos, pos) < scooter_reach) {
        figure.speed = 0;
        pos.x = scooter->pos.x - 20;
        scooter.destroy();
        figure.play("samokat_take");
        figure.speed = 0;
      }
    } else if (animation() == "samokat_take" && pos.x < view_right() - 50 && figure.speed != 2) {
      snd_scooter_take = race().sounds.play(RaceSound::robber_scooter_take);
      // Speed 2 also marks the clip as started, so the sound is played once.
      figure.speed = 2;
    }
  } else {
    scooter_sound(true);
    run_sound(false);
    pos.x += scooter_speed;
    if (!caught && junk && std::abs(junk->pos.x - pos.x) < scooter_junk_reach) {
      // on_scooter stays set during the turn and ride_left isn't counted, so the ride resumes
      // where it broke off.
      throw_junk("samokat_oborot_0");
    } else if (ride_left > 0 && !on_platform && --ride_left == 0) {
      snd_scooter_throw = race().sounds.play(RaceSound::robber_scooter_throw);
      // The ride's time doesn't run down on a platform, so the scooter is never dropped there.
      state = State::running;
      play("samokat_throw", 2);
    }
  }
  follow_ground();
}

void Robber::step_pulled() {
  const auto car = this->car();
  if (!car || !car->window) return;
  const Vec2 window = *car->window;
  // The share is the part of the distance that is left after the step: at 0.5 a robber 200 px from
  // the window comes to 100 px. As it shrinks while the position is carried over, the pull grows
  // stronger.
  pos = lerp(window, pos, share);
  if (distance(pos, window) > 40) {
    if (!snd_fly) snd_fly = race().sounds.play(RaceSound::robber_fly, true);
    share = std::clamp(share - 1.0 / world().room().speed, 0.0, 1.0);
    return;
  }
  snd_fly.stop();
  snd_catch = race().sounds.play(RaceSound::robber_catch);
  for (Handcuffs& cuffs : world().all<Handcuffs>()) {
    if (cuffs.robber == this) cuffs.destroy();
  }
  // Has to happen before destroy, as the car keeps only the level of the robber it took in.
  car->caught_levels.push_back(level);
  car->show_chase();
  destroy();
}

void Robber::step_flying_home() {
  if (!snd_fly) snd_fly = race().sounds.play(RaceSound::robber_fly, true);
  // A full flight takes half of room().speed steps; at 60 that is 30 steps.
  share = std::min(share + 2.0 / world().room().speed, 1.0);
  pos.x = lerp(flight_start.x, house.x, share);
  // Only the height follows the curve, while x moves evenly, which bends the path.
  pos.y = lerp(flight_start.y, house.y, fly_curve(share));
  if (share >= 1) {
    snd_fly.stop();
    destroy();
  }
}

void Robber::step_running_off() {
  pos.x += (in_tutorial() ? 2.5 : 3) * run_speed;
  follow_ground();
  if (pos.x > view_right() + 100) leave_play();
}

void Robber::run_off() {
  // In the first tenth of the jump, below frame 4 of 40, it has hardly left the hatch, so it is
  // removed rather than sent running.
  if (animation() == "hatch_jump_1" && figure.frame < figure.frame_count() / 10.0) return destroy();
  // One being pulled into the car finishes that.
  if (state == State::caught) return;
  play("run");
  state = State::run_off;
}

void Robber::escape() {
  const auto under = nearest_segment(world(), pos + Vec2{0, 50});
  if (!under || distance(under->pos, pos) > escape_far) {
    // No road close enough to escape from: step_running counts this down and tries again two steps
    // later.
    escape_counter = 2;
    return;
  }
  bool copter = random().chance(0.5);
  if (under->tunnel_floor) copter = false;
  // Checked last, so a platform calls for the helicopter even where the toss or a tunnel floor
  // said no.
  if (on_platform) copter = true;
  if (copter) {
    sd(world(), "copter!");
    // Has to be set before the helicopter has arrived, since it flies off again if its robber
    // isn't in this state.
    state = State::helicopter_waits;
    play("exit", 0);
    angle = 0;
    depth -= 1;
    const double s = scale.x + 0.4;
    // At scale 1, s is 1.4, so the helicopter is placed about 27 px to the left and 105 px up.
    this->copter = create_piece<Helicopter>(pos - Vec2{19 * s, 75 * s}, depth + 1, Ref<Robber>(this));
  } else {
    sd(world(), "luke!");
    if (has_hatch()) return;  // one that came out of a hatch is never given another
    escape_ready = true;
    // Only a request: the robber keeps running until a hatch is placed on a segment for it.
    ++race().calls.escape_hatches;
  }
}

// Moves the robber on when a clip ends. Clips that loop on plainly, such as the run, have no
// branch here.
void Robber::on_animation_end() {
  const std::string_view ended = animation();
  const auto car = this->car();
  if (ended == "start") {
    play("run");
    const auto robbers = robbers_of(world());
    const bool third = robbers.size() >= 3 && robbers[2] == this;
    // In the tutorial only the third robber in order of making stays to be chased; the others run
    // off.
    state = in_tutorial() && !third ? State::run_off : State::running;
    if (car) {
      car->figure.play("idle");
      car->chasing = true;
      car->camera_locked = true;
    }
  } else if (ended == "oborot") {
    play("run");
    state = State::running;
  } else if (ended == "exit") {
    if (copter) copter->fly_away();
    destroy();
  } else if (ended == "hatch_drop") {
    // The hatch asks for the next robber once it is shut, so this one is removed without asking.
    if (hatch) hatch->close();
    sd(world(), "chell sbezhal!");
    destroy();
  } else if (ended == "hatch_jump_1") {
    if (car) {
      car->show_chase();
      car->chasing = true;
    }
    play("run");
    state = State::running;
    hatch = nullptr;
    // Keeps has_hatch true after the reference is dropped, which rules out an escape hatch later.
    from_hatch = true;
  } else if (ended == "samokat_take") {
    ride_left = ride_length;
    on_scooter = true;
    play("samokat_ride");
  } else if (ended == "samokat_throw") {
    scooter = nullptr;
    const auto dropped = create_piece<Scooter>(pos + Vec2{-40, 35}, depths::scooter, true);
    dropped->angle = angle - 30;
    on_scooter = false;
    play("run");
  } else if (ended == "samokat_oborot_0") {
    play("samokat_ride");
    state = State::scooter;
  }
}

void Robber::on_draw(Canvas& canvas) {
  const std::string_view now = animation();
  // Only the clips that go through a hatch or into the helicopter are drawn with a mask; the rest
  // are drawn plainly.
  if (now != "hatch_jump_1" && now != "hatch_drop" && now != "exit") return draw_self(canvas);
  const double s = std::abs(scale.x) * 1.2;
  // Falls back to a box of 100 by 100 px around the robber if the figure gives none.
  const Rect pose = figure.box(placement()).value_or(Rect::around(pos, {100, 100}));
  Rect rect;
  if (now == "exit") {
    const Vec2 o = rotated({75 * s, -70 * s}, angle);
    rect = Rect{pos.x - 30 * s, pos.y - pose.height() / 2, pos.x + 60 * s, pos.y + pose.height() / 2}.moved(o);
  } else {
    // At scale 1 the box is moved 96 px back and 24 down for the jump, and 90 px forward and 30
    // down for the drop, turned with the slope.
    const Vec2 o = rotated(now == "hatch_jump_1" ? Vec2{-80 * s, 20 * s} : Vec2{75 * s, 25 * s}, angle);
    rect = Rect::around(pos + o, {pose.width() + 5, pose.height()});
  }
  // The rectangle is handed to the shader in thousandths of its size, so 1500 becomes 1.5.
  const Rect in_thousands{rect.left / 1000, rect.top / 1000, rect.right / 1000, rect.bottom / 1000};
  const auto mask = canvas.shader("shd_mask_rectangle", {{"v_rect", in_thousands}});
  draw_self(canvas);
}

void Robber::on_destroy() {
  if (caught) {
    sd(world(), "catched!");
    if (const auto car = this->car()) {
      // The star appears at the car's window, or at the car itself if it has no window.
      create_piece<CatchStar>(car->window.value_or(car->pos), car->depth - 1, car, race().progress, Ref<Robber>(this));
    }
  }
  // Several of these sounds loop and would play on without the robber.
  for (const Sound* sound : {&snd_run, &snd_throw, &snd_cash_machine, &snd_scooter_take, &snd_scooter,
                             &snd_scooter_throw, &snd_fly, &snd_catch}) {
    sound->stop();
  }
}

}  // namespace wf::police
