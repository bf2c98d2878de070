/*
 * Runs an obstacle on the road from the moment it settles there until it bursts into fragments. A
 * kick starts a hop that on_step plays out, and on landing the item gains a physics body. That
 * body is the switch for the rest: taps, the red glow, the offer of help and the test against the
 * car all wait for loose(). A tap or a hit by the car goes through burst, which reads the item's
 * position, angle and picture and so has to run before destroy. Fragments then tumble on their own
 * until their shapes are cleared and they drop away.
 */
#include "games/police/junk.hpp"

#include <fmt/core.h>

#include <map>

#include "games/police/car/car.hpp"
#include "games/police/car/repair.hpp"
#include "games/police/help.hpp"
#include "games/police/parts.hpp"
#include "games/police/road/segment.hpp"

namespace wf::police {
namespace {

constexpr double feet = 25;
constexpr double settle_below = 40;
constexpr double lighter_rise = 60;
constexpr double touch_square = 200;
// Counted from the camera's left edge, so a piece goes once it lies more than 512 px out of view
// to the left.
constexpr double behind = 512;
// Counted from the camera's top edge, not its bottom: with camera.y at 100, a fragment goes once
// its y passes 612.
constexpr double fragment_below = 512;
constexpr double help_near = 0.7;
constexpr Material item_material{.density = 0.8, .friction = 2, .group = track_group};
constexpr double item_mass = 0.8;
constexpr Material part_material{.density = 0.01, .friction = 0.1, .group = track_group};
constexpr double part_mass = 0.01;
constexpr int dust_count = 20;

// The keys are the same strings that pick an item's picture, and each fragment's name picks its
// own through props. A type whose key is not found here still bursts, but into dust alone. A size
// of {} is zero by zero and makes the fragment's build_body measure the picture instead.
const std::map<std::string_view, std::vector<Fragment>, std::less<>> fragment_table{
    {"rock",
     {{"rock_5", {-4, -6}, {28, 23}},
      {"rock_4", {-11, 12}, {19, 20}},
      {"rock_3", {6, -1}, {25, 17}},
      {"rock_2", {11, 12}, {16, 12}},
      {"rock_1", {-6, 19}, {10, 8}}}},
    {"bottle",
     {{"bottle_4", {4, 20}, {13, 7}},
      {"bottle_5", {-1, 12}, {24, 12}},
      {"bottle_3", {-1, 0}, {22, 16}},
      {"bottle_2", {-1, -15}, {}},
      {"bottle_1", {-1, -20}, {}}}},
    {"conus", {{"conus_3", {0, 9}, {36, 13}}, {"conus_2", {-2, 0}, {19, 16}}, {"conus_1", {-1, -11}, {10, 15}}}},
    {"wheels",
     {{"wheels_4", {4, 8}, {42, 22}},
      {"wheels_3", {-14, 8}, {15, 21}},
      {"wheels_2", {11, -8}, {26, 23}},
      {"wheels_1", {-14, -8}, {24, 21}}}},
    {"box",
     {{"box_1", {-20, -12}, {11, 15}},
      {"box_2", {-20, -10}, {11, 15}},
      {"box_3", {-11, -18}, {16, 11}},
      {"box_4", {9, -18}, {20, 11}},
      {"box_5", {-4, 5}, {15, 21}},
      {"box_6", {8, 5}, {19, 31}},
      {"box_7", {4, -11}, {}},
      {"box_8", {-4, 19}, {16, 10}},
      {"box_9", {13, 19}, {16, 10}}}},
    {"trash",
     {{"trash_5", {7, 4}, {12, 42}},
      {"trash_4", {-8, 4}, {12, 39}},
      {"trash_3", {-6.5, -13}, {25, 15}},
      {"trash_2", {9, -12}, {21, 13}},
      {"trash_1", {0, -22}, {16, 6}}}},
    {"poshta",
     {{"poshta_4", {1, 24}, {11, 24}},
      {"poshta_5", {1, 0}, {9, 22}},
      {"poshta_3", {0, -18}, {32, 23}},
      {"poshta_2", {17, -13}, {9, 13}},
      {"poshta_1", {2, -29}, {6, 18}}}},
    {"lighter", {{"lighter_1", {0, 0}, {15, 133}}}},
    {"fence",
     {{"fence_1", {1, -12}, {16, 37}},
      {"fence_2", {-12, 10}, {13, 33}},
      {"fence_3", {14, 16}, {7, 23}},
      {"fence_4", {0, 18}, {10, 16}}}},
};

std::string props(std::string_view name) { return fmt::format("game_policeracing/race/props/{}.png", name); }

ParticleType dust_puff(Sprite cloud) {
  return {.sprite = std::move(cloud),
          .life = {60, 100},
          .speed = {0.5, 2},
          .direction = {0, 360},
          .size = 0.75,
          .colours = {Colour::hex(0x808080), Colour::hex(0xc0c0c0)},
          .alphas = {1, 0}};
}

}  // namespace

const std::vector<Fragment>& fragments_of(std::string_view type) {
  // Static because a reference to it is returned; an ordinary local would be gone by the time the
  // caller read it.
  static const std::vector<Fragment> none;
  const auto found = fragment_table.find(type);
  return found == fragment_table.end() ? none : found->second;
}

void Junk::on_create() {
  scale = both(item_scale);
  need = pos;
  helped = race().help.junk != 0 && !in_tutorial();
  if (const auto segment = nearest_segment(world(), pos)) {
    // Both feet are measured on the one segment nearest the middle. With road heights of 300 and
    // 320 the item stands at 310 + 40 = 350, tilted along the line between the feet. Without a
    // segment it keeps the height and angle it was made with.
    const double left = road_height(*segment, pos.x - feet);
    const double right = road_height(*segment, pos.x + feet);
    pos.y = (left + right) / 2 + settle_below;
    angle = direction({pos.x - feet, left}, {pos.x + feet, right});
  }
  picture = loadSprite(props(type), fmt::format("pr_props_{}", type));
  set_sprite(picture);
  if (type == "lighter") pos.y -= lighter_rise;
  mt_enable = false;
}

// Just records the wish; on_step does the moving. The item is not loose, and so cannot be tapped
// or hit, until the hop has ended.
void Junk::kick(Vec2 target) {
  move = true;
  need = target;
}

void Junk::on_step() {
  if (pos.x < race().camera.x - behind) return destroy();
  if (move && share < 1) {
    // A share below zero marks a hop that has not begun. The clamp lifts it from -1 to 0, and that
    // first step leaves the item where it is.
    const bool first = share < 0;
    share = std::clamp(share + (in_tutorial() ? 0.2 : 0.1), 0.0, 1.0);
    // The start is the current position, not the original one, so the shares compound. In the
    // tutorial, 0.2 and then 0.4 of what remains leave 0.8 * 0.6 = 0.48 of the way after two
    // moves. The final share of 1 lands exactly on the target.
    if (!first) pos = lerp(pos, need, share);
    // A lighter does not hop: it changes picture, counts as landed at once and is toppled by the
    // impulse in build_body. A fence jumps straight to its target.
    if (type == "lighter") {
      set_sprite(loadSprite(props("lighter_1"), "pr_props_lighter_1"));
      share = 1;
    } else if (type == "fence") {
      pos = need;
      share = 1;
    }
    if (share >= 1) {
      move = false;
      share = 0;
      build_body(true);
      mask = Mask::box(Rect::around({}, both(touch_square)));
      mt_enable = true;
      depth = depths::robber + 1;
    }
  }
  const auto car = this->car();
  if (loose() && !helped && car && distance(car->pos, pos) < help_near * world().room().size.x) {
    // Set before the timer fires, so the approach of the car starts the offer a single time.
    helped = true;
    help_timer.start(seconds(in_tutorial() ? 0.1 : 0.2));
  }
  if (help) help->pos = pos;
}

// Makes the box from the scaled picture, trimmed by 4 px, with a slimmer one for the lighter and a
// wider one for the bottle. Besides landing, it serves the return from a pause, where first is
// false.
void Junk::build_body(bool first) {
  const Vec2 size = sprite().size() * item_scale;
  Vec2 box = size - both(4);
  if (type == "lighter") box = {0.8 * size.x - 4, 0.98 * size.y - 4};
  if (type == "bottle") box = {size.x + 12, size.y - 4};
  body = physics().add_body({.pos = pos, .angle = angle, .linear_damping = 0.5, .angular_damping = 0.9}, this);
  body.add_box(box, {}, item_material);
  body.set_mass(item_mass);
  // Pushes away from the centre so that the lighter turns as it falls. Repeating this after a
  // pause would shove it a second time.
  if (first && type == "lighter") body.apply_impulse({-2, 0}, pos - polar(size.x / 1.9, angle - 90));
}

void Junk::on_room_start() {
  if (resuming_from_pause() && loose()) build_body(false);
}

void Junk::on_end_step() {
  if (!loose()) return;
  const auto car = this->car();
  if (car && body.touches(car->body)) hit_car();
}

// In a lesson the hand is shown even if another exists, and the timer is set again so that the
// hand returns while the child has not tapped. Otherwise an existing hand wins and this item makes
// no second attempt.
void Junk::offer_help() {
  RaceParts& control = race();
  const bool lesson = in_tutorial() && control.help.junk == 0;
  if (lesson || !world().exists<HelpHand>()) help = help_on(race(), *this);
  if (lesson && mt_enable) {
    pause_for_help(world(), race(), pos - Vec2{20, 0});
    help_timer.start(seconds(8));
  }
}

void Junk::burst(bool tapped) {
  RaceParts& control = race();
  const Vec2 size = sprite().size() * scale;
  control.dust.burst_within(dust_puff(control.pictures.cloud), Rect::around(pos, size), dust_count);
  for (const Fragment& row : fragments_of(type)) {
    // Offsets are scaled before they are turned, so each fragment starts where it sat in the drawn
    // item: box_1 at {-20, -12} lies {-24, -14.4} from the centre of an untilted box.
    create_piece<FlyingFragment>(pos + rotated(row.offset * item_scale, angle), depth, row, angle, tapped);
  }
  if (const auto sound = junk_burst_sound(type)) control.sounds.play(*sound);
}

void Junk::on_press() {
  if (!loose()) return;
  burst(true);
  RaceParts& control = race();
  // Has to come before the tally grows: a count of zero is how the first tap is recognised, and
  // counting first would leave the race frozen.
  if (control.paused && control.help.junk == 0) end_help_pause(world(), race());
  ++control.help.junk;
  destroy();
}

// Expects a car, which on_end_step has checked. A boosted car pays with the rest of its boost and
// returns early, taking neither damage nor slowdown.
void Junk::hit_car() {
  burst(false);
  const auto car = this->car();
  if (car->boosted) {
    if (car->repair) car->repair->mending = 0;
    car->boosted = false;
    car->boost_counter = 0;
    return destroy();
  }
  if (const auto gauge = car->repair) {
    gauge->take_hit();
    // The cast keeps the fraction; in whole numbers the quotient would stay 0 until the gauge was
    // full. The name check keeps idle4 from being started afresh at every further hit.
    if (static_cast<double>(gauge->damage) / RepairButton::most_damage >= 0.5 && car->figure.animation() != "idle4") {
      car->figure.play("idle4");
    }
    // The broken flag lets this happen once per breakdown, so further hits do not start a second
    // engine sound or another call for help.
    if (gauge->damage == RepairButton::most_damage && !car->broken) {
      gauge->call_for_help(seconds(2));
      car->broken = true;
      car->snd_fast.stop();
      car->snd_slow.stop();
      car->snd_broken = race().sounds.play(RaceSound::engine_broken, true);
    }
  }
  car->slowed = true;
  car->slow_counter = car->slow_time;
  destroy();
}

void Junk::on_draw(Canvas& canvas) {
  if (loose()) {
    glow_alpha += glow_step;
    if (glow_alpha < 0 || glow_alpha > 1) {
      glow_alpha = clamp01(glow_alpha);
      glow_step = -glow_step;
    }
    for (int i = 0; i < 8; ++i) {
      // Copies fade as they spread: the nearest has 8 / 32 = 0.25 of the glow, the fifth 0.125,
      // and the last three are held at 0.1. They are drawn before the item itself so that they
      // show around its edges.
      const double strength = std::clamp((8.0 - i) / 32, 0.1, 0.5) * glow_alpha;
      for (const Vec2 side : {Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{-1, 1}}) {
        canvas.draw(sprite(), pos + side * i,
                    {.scale = scale, .angle = angle, .tint = colours::red, .alpha = strength});
      }
    }
  }
  draw_self(canvas);
  draw_body(canvas, body);
}

void Junk::on_destroy() {
  help.destroy();
  body.reset();
}

void FlyingFragment::on_create() {
  set_sprite(loadSprite(props(row.name), fmt::format("pr_props_{}", row.name)));
  scale = both(Junk::item_scale);
  angle = turn;
  build_body();
  // A tapped fragment loses its shapes after half a second, while one hit by the car is pushed
  // forward and keeps them for three.
  if (tapped) {
    body.apply_impulse({0, 0.2}, pos);
    countdown = seconds(0.5);
  } else {
    body.apply_impulse({0.2, 0}, pos);
    countdown = seconds(3);
  }
}

void FlyingFragment::build_body() {
  // Both sides must be positive for the table's size to count; a missing size falls back to the
  // picture.
  const Vec2 size = row.size.x > 0 && row.size.y > 0 ? row.size : sprite().size() - both(4);
  body = physics().add_body({.pos = pos, .angle = angle, .linear_damping = 0.1, .angular_damping = 0.3}, this);
  body.add_box(size, {}, part_material);
  body.set_mass(part_mass);
}

void FlyingFragment::on_room_start() {
  if (!resuming_from_pause()) return;
  build_body();
  // The rebuilt body has its shapes again, so a fragment that was already falling would come to
  // rest on the road. A countdown of 1 clears them in the next step.
  if (fallen) countdown = 1;
}

void FlyingFragment::on_step() {
  const RaceParts& control = race();
  if (pos.x < control.camera.x - behind || pos.y > control.camera.y + fragment_below) return destroy();
  if (countdown > 0 && --countdown == 0) {
    fallen = true;
    // Without shapes the body has nothing to collide with, so it falls through the road until
    // on_step removes it below the view.
    body.clear_shapes();
  }
}

void FlyingFragment::on_draw(Canvas& canvas) {
  draw_self(canvas);
  draw_body(canvas, body);
}

}  // namespace wf::police
