/*
 * Keeps damage as a whole number and shows it as fill, which on_step eases towards damage /
 * most_damage, so the gauge trails the real state. Hits add damage, a press takes off one point,
 * and holding gathers mending until finish_repair clears the damage. While emptying is set the
 * gauge runs down and holding does not count. on_draw reads fill for the halo and ring and mending
 * for the pie, using outlines that on_create builds once.
 */
#include "games/police/car/repair.hpp"

#include "games/police/car/car.hpp"
#include "games/police/help.hpp"
#include "games/police/parts.hpp"

namespace wf::police {
namespace {

constexpr double above_car = 150;
constexpr double step_angle = 5;
constexpr int ring_steps = 8;  // of 5 degrees, from the middle of a side to its corner
constexpr int pie_points = 50;
constexpr double pie_radius = 0.37;  // of the button's width
constexpr double hold_step = 0.4;    // seconds
constexpr double halo_share = 0.5;   // the red halo shows above this much damage

Colour ring_colour(double p) {
  if (p < 0.5) {
    return {static_cast<std::uint8_t>(255 * 2 * p), 255, static_cast<std::uint8_t>(102 * (1 - 2 * p))};
  }
  return {255, static_cast<std::uint8_t>(255 * (1 - 2 * (p - 0.5))), 0};
}

}  // namespace

// The tangent turns each angle into an offset along a side. The falling loops stop at 1 because
// the next loop starts with the middle point itself. Four sides of 17 points and the repeated
// first one make 69, the number on_draw counts by.
std::vector<Vec2> ring_path(Vec2 size) {
  const Vec2 half = size / 2;
  const auto t = [](int i) { return std::tan(to_radians(step_angle * i)); };
  std::vector<Vec2> points;
  for (int i = 0; i <= ring_steps; ++i) points.push_back({t(i) * half.x, -half.y});
  for (int i = ring_steps; i >= 1; --i) points.push_back({half.x, -t(i) * half.y});
  for (int i = 0; i <= ring_steps; ++i) points.push_back({half.x, t(i) * half.y});
  for (int i = ring_steps; i >= 1; --i) points.push_back({t(i) * half.x, half.y});
  for (int i = 0; i <= ring_steps; ++i) points.push_back({-t(i) * half.x, half.y});
  for (int i = ring_steps; i >= 1; --i) points.push_back({-half.x, t(i) * half.y});
  for (int i = 0; i <= ring_steps; ++i) points.push_back({-half.x, -t(i) * half.y});
  for (int i = ring_steps; i >= 1; --i) points.push_back({-t(i) * half.x, -half.y});
  points.push_back(points.front());
  return points;
}

void RepairButton::on_create() {
  mt_global = true;
  set_sprite(race().pictures.repair);
  visible = false;
  helped = race().help.repairs != 0 && !in_tutorial();
  ring = ring_path(race().pictures.repair_ring.size());
  const double radius = pie_radius * sprite().width();
  for (int i = 0; i < pie_points; ++i) pie.push_back(polar(radius, 90 - 360.0 * i / pie_points));
}

void RepairButton::take_hit() {
  mending = 0;
  damage = std::min(damage + 1, most_damage);
}

void RepairButton::on_step() {
  if (car) pos = car->pos + polar(above_car, car->angle + 90);
  // Visibility follows fill and not damage, so the button stays until its gauge has run down.
  if (fill <= 0 && visible) {
    help_timer.stop();
    visible = false;
    md = false;
    help.destroy();
  } else if (fill > 0 && !visible) {
    if (!helped) help_timer.start(in_tutorial() ? 10 : seconds(2));
    visible = true;
  }
  // The counter comes last in the test, so it grows only while the other conditions hold. Each 0.4
  // seconds adds a third, so about 1.2 seconds of holding finishes the repair.
  if (md && fill > 0 && !emptying && ++hold_counter >= seconds(hold_step)) {
    mending += 1.0 / click_need;
    if (!snd_repair) snd_repair = race().sounds.play(RaceSound::repair);
    if (at_least(mending, 1)) finish_repair();
    hold_counter = 0;
  }
  fill_target = static_cast<double>(damage) / most_damage;
  if (fill < fill_target) fill = std::min(fill + std::clamp((fill_target - fill) / 10, 0.01, 0.05), 1.0);
  if (emptying && fill > fill_target) {
    fill -= 0.05;
    // mending is cleared here and not in finish_repair, so the full pie stays in sight while the
    // gauge empties.
    if (fill <= fill_target) {
      emptying = false;
      fill = fill_target;
      mending = 0;
    }
  }
  if (help) help->pos = pos;
}

void RepairButton::on_press() {
  if (!visible || md) return;
  md = true;
  hold_counter = 0;
  help.destroy();
  help_timer.stop();
  if (--damage <= 0) {
    damage = 0;
    finish_repair();
  } else {
    emptying = true;
    fill_target = static_cast<double>(damage) / most_damage;
  }
  if (!snd_repair) snd_repair = race().sounds.play(RaceSound::repair);
}

void RepairButton::on_release() {
  if (!md) return;
  md = false;
  hold_counter = 0;
  // After a repair by holding, mending stays at 1 or more until the gauge is empty, so letting go
  // in that time starts no new offer.
  if (mending < 1) help_timer.start(seconds(7));
}

void RepairButton::finish_repair() {
  if (race().paused) end_help_pause(world(), race());
  emptying = true;
  fill_target = 0;
  damage = 0;
  if (car) {
    car->broken = false;
    car->snd_broken.stop();
    car->figure.play(car->chasing ? "idle" : "idle3");
  }
  race().sounds.play(RaceSound::repaired);
  ++race().help.repairs;
}

// Does not go through finish_repair, so race().help.repairs does not grow and car->broken is left
// to the caller.
void RepairButton::repair_at_station() {
  if (damage <= 0) return;
  if (!snd_repair) snd_repair = race().sounds.play(RaceSound::repair);
  emptying = true;
  damage = 0;
}

void RepairButton::offer_help() {
  if (!visible) return;
  help.destroy();
  if (!world().exists<HelpHand>()) {
    help = help_on(race(), *this);
  } else {
    help_timer.start(seconds(1));
  }
  // pause_for_help does nothing when the button is out of view, so the timer brings the offer
  // round again.
  if (in_tutorial() && race().help.repairs == 0) {
    pause_for_help(world(), race(), pos);
    help_timer.start(seconds(8));
  }
  if (car && car->broken) help_timer.start(seconds(8));
}

void RepairButton::on_draw(Canvas& canvas) {
  if (fill > halo_share) {
    glow += glow_step;
    if (glow < 0.5 || glow > 1) {
      glow = std::clamp(glow, 0.5, 1.0);
      glow_step = -glow_step;
    }
    const double n = 10 * glow;
    for (int i = 0; i < n; ++i) {
      const double strength = std::clamp(0.5 * (n - i) / n, 0.1, 0.5) * glow;
      canvas.draw(sprite(), pos, {.scale = both(1 + i / 30.0), .tint = colours::red, .alpha = strength});
    }
  }
  draw_self(canvas);
  const Sprite ring_picture = race().pictures.repair_ring;
  const Vec2 size = ring_picture.size();
  std::vector<Vertex> triangles;
  // With fill at 0.4 the limit is 27.6, so triangles 1 to 27 are drawn.
  for (int i = 1; i < static_cast<int>(ring.size()) && i < 69 * clamp01(fill); ++i) {
    const Paint paint{ring_colour(static_cast<double>(i) / 69)};
    const auto vertex = [&](Vec2 local) { return Vertex{pos + local, Vec2{0.5, 0.5} + local / size, paint}; };
    // One triangle of the fan; a strip of three is that triangle.
    const std::array fan{vertex({}), vertex(ring[i]), vertex(ring[i - 1])};
    canvas.draw_strip(fan, ring_picture);
  }
  if (mending > 0) {
    for (int i = 0; i < pie_points; ++i) {
      // With mending at a third, slices 0 to 16 are drawn, since 17 / 50 is already above it.
      if (static_cast<double>(i) / pie_points >= mending) break;
      const std::array slice{pos, pos + pie[i], pos + pie[(i + 1) % pie_points]};
      canvas.fill_fan(slice, {colours::yellow, 0.7});
    }
  }
}

void RepairButton::on_destroy() {
  snd_repair.stop();
  help.destroy();
}

}  // namespace wf::police
