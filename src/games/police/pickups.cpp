/*
 * Places the things a chase meets along the road and lets them act on the car and the robbers.
 * Each settles on or above the road when created and removes itself once it is far behind the
 * camera. Flash and Ramp watch the car's distance in on_step, start a timer, and let offer_help
 * decide whether a hand is due; in the tutorial this may also freeze the race until a tap releases
 * it. The tallies and the pause flag in RaceParts are shared with the other pieces. A Scooter
 * instead pairs itself with a running robber, and a CashMachine just plays its animation.
 */
#include "games/police/pickups.hpp"

#include "core/screen/screen.hpp"
#include "games/police/car/car.hpp"
#include "games/police/help.hpp"
#include "games/police/parts.hpp"
#include "games/police/road/segment.hpp"
#include "games/police/robbers/robber.hpp"

namespace wf::police {
namespace {

constexpr double behind = 512;
constexpr double above_road = 150;
constexpr double flash_probe = 25;
constexpr double banner_margin = 8;
constexpr double help_near = 0.7;  // of the room's width
constexpr double platform_help_near = 0.4;
constexpr double flash_help_far = 50;
constexpr double ramp_help_far = 300;
constexpr double ramp_reach = 125;
constexpr double ramp_probe = 40;
constexpr double ramp_below = 45;
constexpr double ramp_raise_ahead = 150;
constexpr double ramp_help_ahead = 100;
// Corners relative to the ramp's position, with y growing downwards. The driving side climbs 80 px
// over 240, about 18 degrees, before the ramp's own tilt is added; past the top it drops away
// steeply.
constexpr std::array<Vec2, 4> wedge{{{-160, 0}, {80, -80}, {110, -50}, {110, 0}}};
constexpr Material ramp_material{.friction = 2.1, .group = track_group};
constexpr double cash_probe = 300;
constexpr double cash_feet = 25;

/// Places a thing on the road: its height the mean of the road's at two points about it, plus a depth, and its angle
/// that of the line between them.
void settle_on_road(Instance& thing, double reach, double below, double probe_above) {
  World& world = thing.world();
  std::array<Vec2, 2> points;
  for (int side = 0; side < 2; ++side) {
    const double x = thing.pos.x + (side == 0 ? -reach : reach);
    // Each side looks for its own segment, so a thing may straddle a joint. A side with no segment
    // uses the thing's present height. For a ramp with road heights 400 and 420 the result is 410
    // + 45 = 455.
    const auto segment = nearest_segment(world, {x, thing.pos.y - probe_above});
    points.at(side) = {x, segment ? road_height(*segment, x) : thing.pos.y};
  }
  thing.pos.y = (points[0].y + points[1].y) / 2 + below;
  thing.angle = direction(points[0], points[1]);
}

}  // namespace

// Converts the banner from display pixels to game units, each axis by its own ratio: with a
// display twice as wide as the game, 320 px become 160. The result does not include the camera's
// position, so a caller must add it before comparing with things in the room.
Rect banner_from_camera(World& world) {
  const Screen& fit = world.state<Screen>();
  Vec2 size = world.state<BannerArea>().pixels;
  switch (world.platform().build) {
    case Build::ios: size += both(10); break;
    case Build::android: break;
    default: size = {}; break;
  }
  if (size.x == 0 || size.y == 0) size = {320, 50};
  const double width = size.x * fit.game_width / fit.display_w;
  const double height = size.y * world.room().size.y / fit.display_h;
  const double middle = ref_width / 2 - fit.view_x;
  return {middle - width / 2, 0, middle + width / 2, height};
}

// Empty when there are no ramps. Of two equally near, the first one met is kept.
Ref<Ramp> nearest_ramp(World& world, Vec2 point) {
  Ref<Ramp> nearest;
  for (Ramp& ramp : world.all<Ramp>()) {
    if (!nearest || distance(ramp.pos, point) < distance(nearest->pos, point)) nearest = &ramp;
  }
  return nearest;
}

void RaceTapTarget::on_create() { banner = banner_from_camera(world()); }

void RaceTapTarget::on_destroy() { help.destroy(); }

// Tests the resting place, not the current one. A target already pushed down would look clear, go
// back up and jump to and fro every frame. With the camera at y 0, a banner ending at 50 and a
// picture 60 high, it stands at 50 + 30 + 8 = 88.
void RaceTapTarget::keep_clear_of_banner(Vec2 rest) {
  const RaceParts& control = race();
  const Rect placed = Rect::around(rest, sprite().size()).grown(banner_margin);
  const Rect over = banner.moved({control.camera.x, control.camera.y});
  pos.y = placed.overlaps(over) ? over.bottom + sprite().height() / 2 + banner_margin : rest.y;
  if (help) help->pos = pos;
}

// Marks the target as helped, which stops on_step from starting further offers; from here the
// timer alone repeats them. If another hand is out it tries again in 3 seconds, and in a lesson it
// renews its own after 8.
void RaceTapTarget::show_help(bool lesson, Vec2 offset) {
  helped = true;
  if (lesson || !world().exists<HelpHand>()) {
    help = help_on(race(), *this);
  } else {
    help_timer.start(seconds(3));
  }
  if (lesson) {
    pause_for_help(world(), race(), pos + offset);
    help_timer.start(seconds(8));
  }
}

void RaceTapTarget::on_draw(Canvas& canvas) {
  // Both cycles take about twenty frames, 0.5 / 0.025, so the circle is faintest when it is
  // widest. Its radius runs from 32 to nearly 52 px.
  glow_scale += 0.025;
  if (glow_scale >= 1.3) glow_scale = 0.8;
  glow_alpha -= 0.025;
  if (glow_alpha <= 0) glow_alpha = 0.5;
  canvas.fill_circle(pos + Vec2{-1, 1}, 40 * glow_scale, {colours::yellow, glow_alpha});
  draw_self(canvas);
}

void Flash::on_create() {
  // The base version measures the banner that keep_clear_of_banner needs.
  RaceTapTarget::on_create();
  set_sprite(race().pictures.flash);
  helped = race().help.flashes != 0 && !in_tutorial();
  mask = Mask::box(Rect::around({}, sprite().size() * Vec2{3, 2}));
  if (const auto segment = nearest_segment(world(), pos)) {
    resting_y = road_height(*segment, pos.x - flash_probe) - above_road;
  } else {
    resting_y = pos.y;
  }
  pos.y = resting_y;
}

// Must follow on_create, which sets the height and the helped flag for an ordinary flash and would
// overwrite both.
void Flash::hang_over_platform(double height) {
  platform = true;
  resting_y = pos.y = height;
  helped = race().help.platform_flashes != 0 && !in_tutorial();
}

void Flash::on_step() {
  RaceParts& control = race();
  if (pos.x < control.camera.x - behind) return destroy();
  keep_clear_of_banner({start_pos().x, resting_y});
  const auto car = this->car();
  if (car && !helped) {
    // In a room 1000 wide, the offer begins with the car between 50 and 700 px away, or between 50
    // and 400 over a platform.
    const double near = (platform ? platform_help_near : help_near) * world().room().size.x;
    const double gap = distance(car->pos, pos);
    if (gap > flash_help_far && gap < near && !help_timer.running()) help_timer.start(1);
  }
}

void Flash::offer_help() {
  const auto car = this->car();
  // Declining here leaves helped as it was. If no hand was offered before, on_step starts the
  // timer again while the car stays in range; a repeat that is declined ends the offers.
  if (!car || car->stop || !car->chasing || car->pos.x > pos.x) return;
  const RaceParts& control = race();
  show_help(in_tutorial() && (platform ? control.help.platform_flashes : control.help.flashes) == 0, {-20, 0});
}

void Flash::on_press() {
  RaceParts& control = race();
  control.sounds.play(RaceSound::flash_activate);
  if (control.paused) end_help_pause(world(), race());
  // Platform flashes have a tally of their own, so tapping an ordinary one does not use up their
  // lesson.
  ++(platform ? control.help.platform_flashes : control.help.flashes);
  help.destroy();
  if (const auto car = this->car()) car->boost_request();
  destroy();
}

void Ramp::on_create() {
  set_sprite(loadSprite("game_policeracing/race/tramp.json", "pr_tramp"));
  figure.play("idle_0");
  helped = race().help.ramps != 0 && !in_tutorial();
  settle_on_road(*this, ramp_reach, ramp_below, ramp_probe);
}

void Ramp::on_step() {
  if (pos.x < race().camera.x - behind) return destroy();
  const auto car = this->car();
  // Once the chase is off, a raised ramp folds back: the wedge goes at once and the animation runs
  // backwards from near its end. As active stays true, the ramp cannot be raised again.
  if (active && !folded && car && !car->chasing) {
    folded = true;
    body.reset();
    figure.play("action_0");
    figure.frame = std::max(figure.frame_count() - 3, 0);
    figure.speed = -1;
  }
  if (car && !helped && !active) {
    const double gap = distance(car->pos, pos);
    if (gap > ramp_help_far && gap < help_near * world().room().size.x && !help_timer.running()) help_timer.start(1);
  }
  if (help) help->pos = pos;
}

void Ramp::offer_help() {
  if (active) return;
  const auto car = this->car();
  // Distance alone does not tell ahead from behind, so this also turns down a ramp that the car
  // has passed or is less than 100 px short of.
  if (!car || car->stop || !car->chasing || pos.x < car->pos.x + ramp_help_ahead) return;
  helped = true;
  const bool lesson = in_tutorial() && race().help.ramps == 0;
  if (lesson || !world().exists<HelpHand>()) {
    help = help_on(race(), *this);
  } else {
    help_timer.start(seconds(3));
  }
  if (lesson) {
    pause_for_help(world(), race(), pos - Vec2{30, 10});
    help_timer.start(seconds(8));
  }
}

void Ramp::on_press() {
  if (active) return;
  help.destroy();
  const auto car = this->car();
  // The car must be more than 150 px short of the ramp, or the wedge would come up too close to
  // it. A later tap merely removes the hand.
  if (car && pos.x > car->pos.x + ramp_raise_ahead) raise();
}

void Ramp::raise() {
  // Sets the flag and tests its old value in one go, so a second call does nothing.
  if (std::exchange(active, true)) return;
  figure.play("action_0");
  figure.speed = 1;
  race().sounds.play(RaceSound::ramp_up);
  const auto car = this->car();
  // Without a chasing car the ramp still moves and sounds, but gets no wedge, and on_step folds it
  // again.
  if (!car || !car->chasing) return;
  build_body();
  if (race().paused) {
    end_help_pause(world(), race());
    ++race().help.ramps;
  }
}

void Ramp::build_body() {
  body = physics().add_body(
      {.motion = Motion::fixed, .pos = pos, .angle = angle, .linear_damping = 1, .angular_damping = 1});
  body.add_polygon(wedge, ramp_material);
}

void Ramp::on_room_start() {
  // A folded ramp is still active, so both flags are needed to avoid giving it back its wedge.
  if (resuming_from_pause() && active && !folded) build_body();
}

void Ramp::on_animation_end() {
  // Read before play and the reset of speed below, because the direction is what tells a folded
  // ramp from a raised one.
  const bool backwards = figure.speed < 0;
  if (figure.animation() != "action_0") return;
  figure.play(backwards ? "idle_0" : "idle_1");
  figure.speed = 1;
}

void Ramp::on_draw(Canvas& canvas) {
  draw_self(canvas);
  draw_body(canvas, body);
}

void Ramp::on_destroy() {
  help.destroy();
  body.reset();
}

void Scooter::on_create() {
  set_sprite(loadSprite("game_policeracing/race/samokat.png", "pr_samokat"));
  scale = both(robber_scale);
  // A dropped scooter keeps the position and angle it was given instead of being aligned with the
  // road.
  if (!dropped) settle_on_road(*this, sprite().width() / 2, ramp_below, 0);
}

void Scooter::on_step() {
  if (pos.x < race().camera.x - behind) return destroy();
  if (dropped || robber) return;
  for (const auto& runner : robbers_of(world())) {
    // Takes the first running robber still to the left of the scooter, however far off. Both sides
    // are linked and the state changes together, so neither this scooter nor that robber is
    // matched again by this loop.
    if (runner->state != Robber::State::running || runner->pos.x >= pos.x) continue;
    runner->state = Robber::State::scooter;
    runner->scooter = this;
    robber = runner;
    return;
  }
}

void CashMachine::on_create() {
  set_sprite(loadSprite("game_policeracing/race/bankomat.json", "pr_bankomat"));
  figure.play("start");
  // Holds the opening animation still; on_animation_end moves on to idle once it has been set
  // going and has run out.
  figure.speed = 0;
  std::array<Vec2, 2> points;
  for (int side = 0; side < 2; ++side) {
    const double x = pos.x + (side == 0 ? -cash_feet : cash_feet);
    const auto segment = segment_crossed(world(), x, pos.y - cash_probe, pos.y + cash_probe);
    points.at(side) = {x, segment ? road_height(*segment, x) : pos.y};
  }
  pos.y = (points[0].y + points[1].y) / 2 + 50;
  angle = direction(points[0], points[1]);
}

void CashMachine::on_step() {
  if (pos.x < race().camera.x - behind) destroy();
}

void CashMachine::on_animation_end() {
  if (figure.animation() == "start") figure.play("idle");
}

}  // namespace wf::police
