/*
 * Carries a capture from the throw to the station. Handcuffs travel from the car's window to the
 * robber and mark him caught, a CatchStar flies to the progress bar and reports the catch there,
 * and PoliceStation stops and mends the car when it comes near. The three do not call one another;
 * they meet through the car, robber and bar they refer to, and each checks that these still exist
 * before using them.
 */
#include "games/police/catching.hpp"

#include "core/helpers/log.hpp"
#include "games/police/car/car.hpp"
#include "games/police/car/repair.hpp"
#include "games/police/parts.hpp"
#include "games/police/pickups.hpp"
#include "games/police/progress.hpp"
#include "games/police/robbers/robber.hpp"

namespace wf::police {
namespace {

constexpr double take_hold_reach = 20;
constexpr double above_robber = 40;
constexpr double star_arrival = 30;
constexpr double star_growth = 1.1;
constexpr Vec2 star_start{0, -60};
constexpr Vec2 bar_target{-60, 0};
constexpr double station_reach = 200;
constexpr double station_behind = 1024;
constexpr double door_from_station = 30;
constexpr double rise = 0.9;  // how far above its start, as a share of its way down, the flight goes

}  // namespace

// Negative values lie above the start. At t = 0.5 it gives 0.25 - 0.9 * 1 * 0.5 = -0.2, and the
// factor (1 - t) takes the rise away by the end, so t = 1 gives 1.
double fly_curve(double t) { return t * t - rise * std::sin(std::numbers::pi * t) * (1 - t); }

void Handcuffs::on_create() {
  set_sprite(loadSprite("game_policeracing/race/handcuffs_1.png", "pr_handcuffs_1"));
  chain = loadSprite("game_policeracing/race/handcuffs_2.png", "pr_handcuffs_2");
  chain.set_origin({0, chain.height() / 2});
  snd_chain = race().sounds.play(RaceSound::chain, true);
}

Vec2 Handcuffs::aim() const { return robber->pos - Vec2{0, above_robber}; }

void Handcuffs::on_step() {
  if (!robber) return destroy();
  if (robber->state == Robber::State::run_off) robber->state = Robber::State::caught;
  if (caught) {
    pos = aim();
    return;
  }
  // Only the horizontal distance counts. At a room speed of 60 the share grows by 1/30 a step, a
  // flight of at most 30 steps. Both ends are read afresh each time, so the cuffs keep up with a
  // moving car and robber.
  if (std::abs(pos.x - robber->pos.x) > take_hold_reach) {
    share += 2.0 / world().room().speed;
    if (car && car->window) pos = lerp(*car->window, aim(), share);
    return;
  }
  caught = true;
  // Read before play("floating") replaces the animation that it tests.
  const bool riding = robber->on_scooter || robber->animation() == "samokat_take";
  robber->play("floating");
  robber->share = 1;
  depth = robber->depth + 1;
  if (riding) create_piece<Scooter>(robber->pos, depths::scooter, true);
  robber->state = Robber::State::caught;
}

void Handcuffs::on_draw(Canvas& canvas) {
  if (!robber || !car || !car->window) return;
  // The chain is its picture at half size, link after link, from the window along the way to the robber.
  const Vec2 from = *car->window;
  const double turn = direction(from, aim());
  const double span = distance(from, caught ? aim() : pos);
  const double link = chain.width() / 2;
  // Links are drawn at half scale, hence a step of half the picture's width. The test on link
  // keeps a picture of no width from looping for ever.
  for (double done = 0; link > 0 && done < span; done += link) {
    canvas.draw(chain, from + polar(done, turn), {.scale = both(0.5), .angle = turn});
  }
  if (!caught) canvas.draw(sprite(), pos, {.angle = turn});
}

void Handcuffs::on_destroy() { snd_chain.stop(); }

void CatchStar::on_create() {
  set_sprite(loadSprite("game_policeracing/race/progress/progress_star.png", "pr_progress_star"));
  const auto robbers = robbers_of(world());
  const bool others = std::ranges::any_of(robbers, [&](const auto& robber) { return robber != caught; });
  if (!others && car) car->chasing = false;
  sparkle = {.sprite = race().pictures.star,
             .life = {30, 60},
             .speed = 1,
             .direction = {0, 360},
             .size = {0.1, 0.2},
             .angle = {0, 360},
             .colours = {Colour::hex(0xffff00), Colour::hex(0xffa040), Colour::hex(0xff0000)},
             .alphas = {1}};
}

void CatchStar::on_step() {
  if (!car || !bar) return destroy();
  // Growth is by a factor, so the star starts slowly and share must not begin at 0. From 0.01 it
  // reaches 1 in 49 steps at the latest, where the star is on its target and the arrival test must
  // succeed.
  share = std::min(share * star_growth, 1.0);
  const Vec2 target = bar->pos + bar_target;
  pos = lerp(car->pos + star_start, target, share);
  if (distance(pos, target) < star_arrival) {
    bar->add_catch();
    destroy();
  }
}

void CatchStar::on_end_step() {
  sparkles.burst_within(sparkle, Rect::around(pos, {12, 12}), 3);
  sparkles.step(random());
}

void CatchStar::on_draw_end(Canvas& canvas) {
  sparkles.draw(canvas);
  draw_self(canvas);
}

void PoliceStation::on_create() {
  set_sprite(loadSprite("game_policeracing/race/police_house.json", "pr_police_house"));
  figure.play("idle_close");
}

void PoliceStation::on_step() {
  const auto car = this->car();
  if (!car) return;
  if (pos.x < car->pos.x - station_behind) return destroy();
  // car_near is set once and not cleared, so the arrival below runs a single time.
  if (car_near || std::abs(car->pos.x - pos.x) >= station_reach) return;
  car_near = true;
  snd_open = race().sounds.play(RaceSound::house_open);
  figure.play("action_open");
  car->figure.play("idle3");
  car->house = {pos.x - door_from_station, pos.y};
  car->broken = false;
  car->to_station = false;
  car->stop = true;
  car->switch_off_motors();
  if (car->repair) car->repair->repair_at_station();
}

void PoliceStation::close() {
  snd_close = race().sounds.play(RaceSound::house_close);
  figure.play("action_open");
  // Closing is the opening played backwards from near its end: with 20 frames it starts at frame
  // 17. The lower bound of 0 serves animations shorter than three frames.
  figure.frame = std::max(figure.frame_count() - 3, 0);
  figure.speed = -1;
}

void PoliceStation::on_animation_end() {
  if (figure.animation() != "action_open") return;
  // Both directions use one animation, so the sign of the speed tells which has ended. It is read
  // first, because the speed is put back to 1 afterwards.
  const bool backwards = figure.speed < 0;
  figure.play(backwards ? "idle_close" : "idle_open");
  figure.speed = 1;
}

void PoliceStation::on_destroy() {
  snd_open.stop();
  snd_close.stop();
}

}  // namespace wf::police
