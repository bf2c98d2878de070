/*
 * Counts the catches of a level and shows them as a bar that follows smoothly. add_catch sets only
 * the target; on_step moves the fill towards it and on_draw cuts the bar's picture to that share.
 * The last catch latches the win, sends the car to the station, makes the robbers run off and
 * calls on_won. level_up then raises and stores the level and starts the emptying.
 */
#include "games/police/progress.hpp"

#include "core/saves/saves.hpp"
#include "core/screen/screen.hpp"
#include "games/police/car/car.hpp"
#include "games/police/parts.hpp"
#include "games/police/robbers/calls.hpp"
#include "games/police/robbers/robber.hpp"

namespace wf::police {
namespace {

constexpr int tutorial_catches = 4;
constexpr double pulse_step = 0.05;
constexpr double pulse_size = 0.2;
constexpr int pulses = 2;
constexpr double unmeasured = 512;
constexpr double banner_gap = 15;
constexpr double icon_share = 0.54;  // of the bar's width, left of the middle

}  // namespace

int level_of(const RaceParts& race) { return race.progress ? race.progress->level : 1; }

void ProgressBar::on_create() {
  badge = loadSprite("game_policeracing/race/progress/progress_icon.png", "pr_progress_icon");
  bar_back = loadSprite("game_policeracing/race/progress/progress_bg.png", "pr_progress_bg");
  bar_fill = loadSprite("game_policeracing/race/progress/progress_line.png", "pr_progress_line");
  if (in_tutorial()) {
    level = 1;
    catches_needed = tutorial_catches;
  } else {
    // A saved level below 1 counts as 1, so at least two catches are needed; level 3 needs 6.
    level = std::max(saves().police_race.get(keys::level_save), 1);
    catches_needed = 2 * level;
  }
  place();
  fit_beside_banner();
}

void ProgressBar::place() {
  start = {view().left + 0.7 * bar_back.width() * bar_scale, view().top + bar_back.height() * bar_scale};
}

void ProgressBar::fit_beside_banner() {
  const double reported = world().state<BannerArea>().pixels.x;
  // Zero means that no width has been reported yet. banner_left then keeps its unmeasured value,
  // and on_step tries again at each step until there is one.
  if (reported == 0) return;
  double width = 0;
  switch (world().platform().build) {
    case Build::ios: width = reported + 10; break;
    case Build::android: width = reported; break;
    default: break;
  }
  if (width == 0) width = 320;
  const double banner = width * screen().game_width / screen().display_w;
  banner_left = ref_width / 2 - banner / 2;
  const double right_edge = view().left + 0.7 * bar_back.width() + bar_size.x / 2 * bar_scale;
  const double over = right_edge - (banner_left - banner_gap);
  // The bar gives up just the width by which it would reach into the gap: 27.1 too far gives (271
  // - 27.1) / 271 = 0.9. The clamp stops a very wide banner from turning the scale negative.
  if (over > 0) bar_scale = std::clamp((bar_size.x - over) / bar_size.x, 0.0, 1.0);
  place();
}

void ProgressBar::add_catch() {
  if (catches >= catches_needed || won) return;
  ++catches;
  fill_target = static_cast<double>(catches) / catches_needed;
  // Short of the goal, each catch outside the tutorial calls for the next robber; the winning one
  // does not.
  if (!at_least(fill_target, 1)) {
    snd_add = race().sounds.play(RaceSound::progress_add);
    if (!in_tutorial()) ask_for_robber(world(), race());
    return;
  }
  won = true;
  snd_level_up = race().sounds.play(RaceSound::progress_level_up);
  if (const auto car = this->car()) car->to_station = true;
  for (const auto& robber : robbers_of(world())) robber->run_off();
  on_won();
}

void ProgressBar::level_up() {
  ++level;
  saves().police_race.store(keys::level_save, level);
  catches_needed = 2 * level;
  if (in_tutorial()) catches_needed = level == 2 ? 8 : level == 3 ? 6 : catches_needed;
  // Only a bar that has filled to the end is emptied, by 0.05 a step in on_step. The target goes
  // to 0 first, or the fill would be drawn up again.
  if (at_least(fill, 1) && fill_target != 0) {
    fill_target = 0;
    emptying = true;
  }
}

void ProgressBar::on_step() {
  if (fill < fill_target) {
    // A tenth of what is left, within limits: from 0 to 0.25 the first step is 0.025. The lower
    // limit lets the fill reach its target instead of creeping towards it for ever.
    fill += std::clamp((fill_target - fill) / 10, 0.01, 0.05);
    if (at_least(fill, 1)) {
      // It stays full; the win is latched, so later catches count for nothing.
      catches = 0;
      fill = fill_target = 1;
    }
  }
  if (emptying && fill > 0) {
    fill -= 0.05;
    if (fill <= 0) {
      fill = 0;
      emptying = false;
    }
  }
  if (pulsing) {
    pulse += pulse_step * pulse_direction;
    if (pulse >= pulse_size) {
      pulse = pulse_size;
      pulse_direction = -1;
    } else if (pulse <= 0) {
      pulse = 0;
      pulse_direction = 1;
      // One pulse is a swell and a return to 0. After two the badge rests, and starts again on a
      // later step if the bar is still filling.
      if (++pulse_count >= pulses) {
        pulsing = false;
        pulse_count = 0;
      }
    }
  } else if (fill < fill_target) {
    pulsing = true;
  }
  if (banner_left == unmeasured) fit_beside_banner();
}

void ProgressBar::on_draw(Canvas& canvas) {
  const Vec2 corner = pos - bar_size * bar_scale / 2;
  canvas.draw_part(bar_back, Rect::at({}, bar_size), corner, {.scale = both(bar_scale)});
  canvas.draw_part(bar_fill, Rect::at({}, {bar_size.x * clamp01(fill), bar_size.y}), corner,
                   {.scale = both(bar_scale)});
  const Vec2 icon = pos - Vec2{bar_size.x * bar_scale * icon_share, 0};
  canvas.draw(badge, icon, {.scale = both(bar_scale + pulse)});
  const bool small = level > 9;
  number.set(world(), std::to_string(level), small ? 32 : 40);
  number.draw(canvas, icon + Vec2{0, (small ? 2 : 0) * bar_scale}, 2, colours::white, colours::black);
}

void ProgressBar::on_destroy() {
  snd_add.stop();
  snd_level_up.stop();
}

}  // namespace wf::police
