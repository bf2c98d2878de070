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
  rep_progress = 0;
  brocken_counter = std::min(brocken_counter + 1, brocken_max);
}

void RepairButton::on_step() {
  if (tran) pos = tran->pos + polar(above_car, tran->angle + 90);
  if (perc_cur <= 0 && visible) {
    help_timer.stop();
    visible = false;
    md = false;
    help.destroy();
  } else if (perc_cur > 0 && !visible) {
    if (!helped) help_timer.start(in_tutorial() ? 10 : seconds(2));
    visible = true;
  }
  if (md && perc_cur > 0 && !downgrade && ++hold_counter >= seconds(hold_step)) {
    rep_progress += 1.0 / click_need;
    if (!snd_repair) snd_repair = race().sounds.play(RaceSound::repair);
    if (at_least(rep_progress, 1)) finish_repair();
    hold_counter = 0;
  }
  perc_need = static_cast<double>(brocken_counter) / brocken_max;
  if (perc_cur < perc_need) perc_cur = std::min(perc_cur + std::clamp((perc_need - perc_cur) / 10, 0.01, 0.05), 1.0);
  if (downgrade && perc_cur > perc_need) {
    perc_cur -= 0.05;
    if (perc_cur <= perc_need) {
      downgrade = false;
      perc_cur = perc_need;
      rep_progress = 0;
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
  if (--brocken_counter <= 0) {
    brocken_counter = 0;
    finish_repair();
  } else {
    downgrade = true;
    perc_need = static_cast<double>(brocken_counter) / brocken_max;
  }
  if (!snd_repair) snd_repair = race().sounds.play(RaceSound::repair);
}

void RepairButton::on_release() {
  if (!md) return;
  md = false;
  hold_counter = 0;
  if (rep_progress < 1) help_timer.start(seconds(7));
}

void RepairButton::finish_repair() {
  if (race().paused) end_help_pause(world(), race());
  downgrade = true;
  perc_need = 0;
  brocken_counter = 0;
  if (tran) {
    tran->brocken = false;
    tran->snd_brocken.stop();
    tran->figure.play(tran->robber_finded ? "idle" : "idle3");
  }
  race().sounds.play(RaceSound::repeared);
  ++race().help.repairs;
}

void RepairButton::repair_at_station() {
  if (brocken_counter <= 0) return;
  if (!snd_repair) snd_repair = race().sounds.play(RaceSound::repair);
  downgrade = true;
  brocken_counter = 0;
}

void RepairButton::offer_help() {
  if (!visible) return;
  help.destroy();
  if (!world().exists<HelpHand>()) {
    help = help_on(race(), *this);
  } else {
    help_timer.start(seconds(1));
  }
  if (in_tutorial() && race().help.repairs == 0) {
    pause_for_help(world(), race(), pos);
    help_timer.start(seconds(8));
  }
  if (tran && tran->brocken) help_timer.start(seconds(8));
}

void RepairButton::on_draw(Canvas& canvas) {
  if (perc_cur > halo_share) {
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
  for (int i = 1; i < static_cast<int>(ring.size()) && i < 69 * clamp01(perc_cur); ++i) {
    const Paint paint{ring_colour(static_cast<double>(i) / 69)};
    const auto vertex = [&](Vec2 local) { return Vertex{pos + local, Vec2{0.5, 0.5} + local / size, paint}; };
    // One triangle of the fan; a strip of three is that triangle.
    const std::array fan{vertex({}), vertex(ring[i]), vertex(ring[i - 1])};
    canvas.draw_strip(fan, ring_picture);
  }
  if (rep_progress > 0) {
    for (int i = 0; i < pie_points; ++i) {
      if (static_cast<double>(i) / pie_points >= rep_progress) break;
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
