#include "games/police/robbers/robber.hpp"

#include "core/helpers/log.hpp"
#include "games/police/car/car.hpp"
#include "games/police/catching.hpp"
#include "games/police/junk.hpp"
#include "games/police/parts.hpp"
#include "games/police/pickups.hpp"
#include "games/police/progress.hpp"
#include "games/police/road/bridge.hpp"
#include "games/police/road/platform.hpp"
#include "games/police/road/segment.hpp"
#include "games/police/road/tunnel.hpp"
#include "games/police/robbers/calls.hpp"
#include "games/police/robbers/escape.hpp"

namespace wf::police {
namespace {

constexpr double feet = 25;        // half the distance between its two ground samples
constexpr double above_road = 60;  // its position below the road's height line
constexpr double probe = 50;
constexpr double bridge_probe = 40;
constexpr double plank_top = 55;
constexpr double start_inside = 50;  // it starts only this far inside the view
constexpr double frozen_beyond = 512;
constexpr double left_behind = 256;
constexpr double junk_reach = 40;
constexpr double samokat_junk_reach = 20;
constexpr double samokat_reach = 70;
constexpr double escape_height = 200;
constexpr double escape_far = 300;
constexpr double tunnel_cover_reach = 800;
constexpr double platform_reach = 100;
constexpr double gap_reach = 200;
constexpr double ramp_run = 80;
constexpr double hatch_hold = 90;
constexpr double hatch_above_feet = 40;

double slope_between(double y1, double y2) { return direction({-feet, y1}, {feet, y2}); }

}  // namespace

std::pair<int, int> robber_levels(int bar_level) {
  constexpr std::array<std::pair<int, int>, 8> table{{{1, 1}, {1, 2}, {1, 2}, {1, 3}, {2, 3}, {2, 3}, {2, 4}, {3, 4}}};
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
    robber_lvl = unloaded->level;
    house = unloaded->house;
  } else {
    const auto [low, high] = robber_levels(control.level());
    robber_lvl = std::clamp(random().whole(low, high), 1, 4);
  }
  figure.set_skin(fmt::format("robber_{}", robber_lvl));
  figure.play("run");
  figure.speed = 0;
  normal_speed = 7 + (robber_lvl - 1) * 0.2;
  mspeed = normal_speed;
  samokat_speed = 1.8 * normal_speed;
  speed_fade = 0.005 / std::sqrt(robber_lvl);
  escape_timer = seconds(20);
  samokat_timer = seconds(6 + robber_lvl);
  if (unloaded) {
    scale.x = -scale.x;
    state = State::to_house;
    perc = 0;
    flight_start = pos;
    figure.play("floating");
    figure.speed = 1;
    return;
  }
  place_on_road();
}

void Robber::place_on_road() {
  for (const int side : {-1, 1}) {
    const double at = pos.x + side * feet;
    if (const auto segment = nearest_segment(world(), {at, pos.y})) {
      (side < 0 ? x1 : x2) = at - segment->pos.x;
      (side < 0 ? y1 : y2) = road_height(*segment, at);
    }
  }
  follow_ground();
}

void Robber::wait_in(const Ref<Hatch>& hatch) {
  luke = hatch;
  pos += polar(hatch_hold, hatch->angle + 1);
  place_on_road();
  figure.play("hatch_jump_1");
  figure.frame = 0;
  figure.speed = 0;
}

void Robber::play(std::string_view animation, double speed) {
  figure.play(animation);
  figure.speed = speed;
}

double Robber::view_right() const { return race().camera.x + race().camera.width; }
double Robber::view_left() const { return race().camera.x; }

void Robber::sample_ground() {
  if (race().paused) return;
  bool met = false;
  for (const int side : {-1, 1}) {
    const double at = pos.x + side * feet;
    if (const auto segment = segment_crossed(world(), at, pos.y - probe, pos.y + probe)) {
      const double into = at - segment->pos.x;
      const double height = segment->pos.y + into * segment->shifty;
      (side < 0 ? x1 : x2) = into;
      (side < 0 ? y1 : y2) = height;
      met = true;
    }
  }
  if (std::abs(y1 - y2) > 100) y1 = y2;
  const double tilt = slope_between(y1, y2);
  if (tilt > 60 && tilt < 300) y1 = y2;

  if (!met) {
    for (const int side : {-1, 1}) {
      const double at = pos.x + side * feet;
      for (BridgePiece& plank : world().all<BridgePiece>()) {
        if (!plank.crossed_by(at, pos.y - bridge_probe, pos.y + bridge_probe)) continue;
        (side < 0 ? x1 : x2) = at - plank.pos.x;
        (side < 0 ? y1 : y2) = (y2 + plank.pos.y - plank_top) / 2;
        break;
      }
    }
  }

  if (const auto cover = nearest_cover(world(), pos); cover && !cover->active) {
    if (std::abs(cover->pos.x - pos.x) < cover->full_length() && cover->crossed_by(pos.x, pos.y - 80, pos.y + 40)) {
      x1 = x2 = pos.x;
      y1 = y2 = cover->pos.y - 10;
    }
  }

  if (world().exists<PlatformPiece>()) {
    on_platform = false;
    const auto piece = nearest_platform(world(), pos);
    if (piece && std::abs(piece->pos.x - pos.x) < platform_reach && piece->type != PlatformType::pillar &&
        piece->type != PlatformType::trigger && piece->crossed_by(pos.x, pos.y - 60, pos.y + 40)) {
      double h = piece->pos.y - 50;
      if (piece->type == PlatformType::ramp) {
        if (piece->left) {
          const double p = 1 - (piece->pos.x - pos.x) / ramp_run;
          h -= 35 * p - 30;
        } else {
          const double p = (piece->pos.x - pos.x) / ramp_run;
          h -= 35 * p - 15;
        }
      }
      y1 = y2 = h;
      on_platform = true;
      if (in_tutorial()) pos.x += 1;
    }
    for (PlatformPiece& trigger : world().all<PlatformPiece>()) {
      if (trigger.type != PlatformType::trigger || std::abs(trigger.pos.x - pos.x) >= gap_reach) continue;
      if (trigger.pos.y <= pos.y) continue;
      ++escape_counter;
      pos.x += 7;
      const double p = 1 - std::abs(pos.x - trigger.pos.x) / gap_reach;
      y1 = y2 = trigger.pos.y - 170 - 80 * p;
      break;
    }
  }
}

void Robber::follow_ground() {
  pos.y = (y1 + y2) / 2 + above_road;
  angle = slope_between(y1, y2);
}

void Robber::on_step() {
  sample_ground();
  if (unloaded) return step_flying_home();
  if (pos.x > view_right() + frozen_beyond) return;
  if (pos.x < view_left() - left_behind) return leave_play();
  if (race().paused) {
    figure.speed = 0;
    return;
  }
  switch (state) {
    case State::waiting: step_waiting(); break;
    case State::running: step_running(); break;
    case State::to_copter: step_to_copter(); break;
    case State::to_luke: step_to_luke(); break;
    case State::throwing: step_throwing(); break;
    case State::catched: step_pulled(); break;
    case State::samokat: step_samokat(); break;
    case State::to_house: step_flying_home(); break;
    case State::run_off: step_running_off(); break;
  }
  if (!alive()) return;
  const double gain = pan_gain(race().camera, pos.x);
  for (const Sound* sound : {&snd_run, &snd_throw, &snd_samokat_take, &snd_samokat, &snd_samokat_throw}) {
    sound->set_gain(gain);
  }
}

void Robber::leave_play() {
  ask_for_robber(world(), race());
  destroy();
}

void Robber::step_waiting() {
  if (figure.speed != 0 || pos.x >= view_right() - start_inside) return;
  escape_counter = escape_timer;
  if (first_start) {
    if (tutor_wait > 0) {
      --tutor_wait;
    } else {
      figure.speed = 1;
      if (bankomat) bankomat->figure.speed = 1;
      snd_bankomat = race().sounds.play(RaceSound::robber_bankomat);
    }
  } else if (luke) {
    const double speed = in_tutorial() ? 2 : 1;
    figure.speed = speed;
    luke->figure.speed = speed;
    luke->snd_open = race().sounds.play(RaceSound::luke_open);
  } else {
    return destroy();
  }
  mspeed = 1.5 * normal_speed;
}

void Robber::run_sound(bool on) {
  if (on && !snd_run) snd_run = race().sounds.play(RaceSound::robber_run, true);
  if (!on) snd_run.stop();
}

void Robber::samokat_sound(bool on) {
  if (on && !snd_samokat) snd_samokat = race().sounds.play(RaceSound::robber_samokat, true);
  if (!on) snd_samokat.stop();
}

void Robber::step_running() {
  run_sound(true);
  samokat_sound(false);
  if (animation() != "samokat_throw") {
    pos.x += mspeed;
    figure.speed = 1 + (mspeed / normal_speed - 1) * 2;
    if (mspeed > normal_speed) mspeed -= speed_fade;
  }
  follow_ground();
  if (!catched && byaka && distance(byaka->pos, pos) < junk_reach) return throw_junk("oborot");
  const auto car = this->car();
  if (!in_tutorial() && car && !catched && pos.x > car->pos.x && pos.y - car->pos.y > -escape_height &&
      escape_counter > 0 && --escape_counter == 0) {
    escape();
    if (state != State::running) return;
  }
  if (race().car_in_tunnel) {
    const auto under = nearest_segment(world(), pos);
    const auto cover = nearest_cover(world(), pos);
    if (under && !under->tonel && (!cover || std::abs(cover->pos.x - pos.x) > tunnel_cover_reach)) escape();
  }
}

void Robber::throw_junk(std::string_view turn) {
  snd_throw = race().sounds.play(RaceSound::robber_throw);
  throw_byaka = seconds(0.3);
  play(turn);
  state = State::throwing;
}

void Robber::step_to_copter() {
  run_sound(false);
  if (to_copter && pos.x < view_right() - 100) {
    to_copter = false;
    play("exit", 2);
  }
}

void Robber::step_to_luke() {
  if (figure.speed != 0 && !to_luke) {
    pos.x += mspeed;
    follow_ground();
    if (!luke) {
      state = State::run_off;
      return;
    }
    // A hatch lies 40 px above the feet of a robber beside it on flat road, and a slope adds to that: the robber has
    // reached it within 40 px of where it would stand there.
    const double above_feet = pos.y - hatch_above_feet - luke->pos.y;
    if (std::abs(luke->pos.x - 40 - pos.x) < 30 && std::abs(above_feet) < 40) {
      pos.x = luke->pos.x - 50;
      pos.y -= 10;
      figure.play("hatch_drop");
      figure.speed = 0;
      luke->figure.play("hatch_ open2");
      luke->figure.speed = 0;
    }
  } else if (figure.speed == 0 && pos.x < view_right() - 100 && !to_luke) {
    run_sound(false);
    figure.speed = 1;
    if (luke) {
      luke->snd_open = race().sounds.play(RaceSound::luke_open);
      luke->figure.speed = 1;
    }
    to_luke = true;
  }
}

void Robber::step_throwing() {
  pos.x += mspeed;
  follow_ground();
  if (throw_byaka > 0 && --throw_byaka == 0 && byaka) {
    byaka->kick({byaka->pos.x, byaka->pos.y - 60});
    byaka->depth = depths::robber + 1;
  }
}

void Robber::step_samokat() {
  if (!on_samokat) {
    if (animation() != "samokat_take" && figure.speed != 0) {
      pos.x += mspeed;
      if (!samokat) {
        state = State::running;
      } else if (distance(samokat->pos, pos) < samokat_reach) {
        figure.speed = 0;
        pos.x = samokat->pos.x - 20;
        samokat.destroy();
        figure.play("samokat_take");
        figure.speed = 0;
      }
    } else if (animation() == "samokat_take" && pos.x < view_right() - 50 && figure.speed != 2) {
      snd_samokat_take = race().sounds.play(RaceSound::robber_samokat_take);
      figure.speed = 2;
    }
  } else {
    samokat_sound(true);
    run_sound(false);
    pos.x += samokat_speed;
    if (!catched && byaka && std::abs(byaka->pos.x - pos.x) < samokat_junk_reach) {
      throw_junk("samokat_oborot_0");
    } else if (samokat_counter > 0 && !on_platform && --samokat_counter == 0) {
      snd_samokat_throw = race().sounds.play(RaceSound::robber_samokat_throw);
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
  pos = lerp(window, pos, perc);
  if (distance(pos, window) > 40) {
    if (!snd_fly) snd_fly = race().sounds.play(RaceSound::robber_fly, true);
    perc = std::clamp(perc - 1.0 / world().room().speed, 0.0, 1.0);
    return;
  }
  snd_fly.stop();
  snd_catch = race().sounds.play(RaceSound::robber_catch);
  for (Handcuffs& cuffs : world().all<Handcuffs>()) {
    if (cuffs.rob == this) cuffs.destroy();
  }
  car->catched_lst.push_back(robber_lvl);
  car->show_chase();
  destroy();
}

void Robber::step_flying_home() {
  if (!snd_fly) snd_fly = race().sounds.play(RaceSound::robber_fly, true);
  perc = std::min(perc + 2.0 / world().room().speed, 1.0);
  pos.x = lerp(flight_start.x, house.x, perc);
  pos.y = lerp(flight_start.y, house.y, fly_curve(perc));
  if (perc >= 1) {
    snd_fly.stop();
    destroy();
  }
}

void Robber::step_running_off() {
  pos.x += (in_tutorial() ? 2.5 : 3) * mspeed;
  follow_ground();
  if (pos.x > view_right() + 100) leave_play();
}

void Robber::run_off() {
  if (animation() == "hatch_jump_1" && figure.frame < figure.frame_count() / 10.0) return destroy();
  if (state == State::catched) return;
  play("run");
  state = State::run_off;
}

void Robber::escape() {
  const auto under = nearest_segment(world(), pos + Vec2{0, 50});
  if (!under || distance(under->pos, pos) > escape_far) {
    escape_counter = 2;
    return;
  }
  bool copter = random().chance(0.5);
  if (under->tonel) copter = false;
  if (on_platform) copter = true;
  if (copter) {
    sd(world(), "copter!");
    state = State::to_copter;
    play("exit", 0);
    angle = 0;
    depth -= 1;
    const double s = scale.x + 0.4;
    this->copter = create_piece<Helicopter>(pos - Vec2{19 * s, 75 * s}, depth + 1, Ref<Robber>(this));
  } else {
    sd(world(), "luke!");
    if (has_hatch()) return;  // one that came out of a hatch is never given another
    escape_ready = true;
    ++race().calls.escape_hatches;
  }
}

void Robber::on_animation_end() {
  const std::string_view ended = animation();
  const auto car = this->car();
  if (ended == "start") {
    play("run");
    const auto robbers = robbers_of(world());
    const bool third = robbers.size() >= 3 && robbers[2] == this;
    state = in_tutorial() && !third ? State::run_off : State::running;
    if (car) {
      car->figure.play("idle");
      car->robber_finded = true;
      car->cam_lock = true;
    }
  } else if (ended == "oborot") {
    play("run");
    state = State::running;
  } else if (ended == "exit") {
    if (copter) copter->fly_away();
    destroy();
  } else if (ended == "hatch_drop") {
    if (luke) luke->close();
    sd(world(), "chell sbezhal!");
    destroy();
  } else if (ended == "hatch_jump_1") {
    if (car) {
      car->show_chase();
      car->robber_finded = true;
    }
    play("run");
    state = State::running;
    luke = nullptr;
    from_hatch = true;
  } else if (ended == "samokat_take") {
    samokat_counter = samokat_timer;
    on_samokat = true;
    play("samokat_ride");
  } else if (ended == "samokat_throw") {
    samokat = nullptr;
    const auto dropped = create_piece<Scooter>(pos + Vec2{-40, 35}, depths::samokat, true);
    dropped->angle = angle - 30;
    on_samokat = false;
    play("run");
  } else if (ended == "samokat_oborot_0") {
    play("samokat_ride");
    state = State::samokat;
  }
}

void Robber::on_draw(Canvas& canvas) {
  const std::string_view now = animation();
  if (now != "hatch_jump_1" && now != "hatch_drop" && now != "exit") return draw_self(canvas);
  const double s = std::abs(scale.x) * 1.2;
  const Rect pose = figure.box(placement()).value_or(Rect::around(pos, {100, 100}));
  Rect rect;
  if (now == "exit") {
    const Vec2 o = rotated({75 * s, -70 * s}, angle);
    rect = Rect{pos.x - 30 * s, pos.y - pose.height() / 2, pos.x + 60 * s, pos.y + pose.height() / 2}.moved(o);
  } else {
    const Vec2 o = rotated(now == "hatch_jump_1" ? Vec2{-80 * s, 20 * s} : Vec2{75 * s, 25 * s}, angle);
    rect = Rect::around(pos + o, {pose.width() + 5, pose.height()});
  }
  const Rect in_thousands{rect.left / 1000, rect.top / 1000, rect.right / 1000, rect.bottom / 1000};
  const auto mask = canvas.shader("shd_mask_rectangle", {{"v_rect", in_thousands}});
  draw_self(canvas);
}

void Robber::on_destroy() {
  if (catched) {
    sd(world(), "catched!");
    if (const auto car = this->car()) {
      create_piece<CatchStar>(car->window.value_or(car->pos), car->depth - 1, car, race().progress, Ref<Robber>(this));
    }
  }
  for (const Sound* sound : {&snd_run, &snd_throw, &snd_bankomat, &snd_samokat_take, &snd_samokat, &snd_samokat_throw,
                             &snd_fly, &snd_catch}) {
    sound->stop();
  }
}

}  // namespace wf::police
