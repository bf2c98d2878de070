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

void ProgressBar::on_create() {
  sp_icon = loadSprite("game_policeracing/race/progress/progress_icon.png", "pr_progress_icon");
  sp_back = loadSprite("game_policeracing/race/progress/progress_bg.png", "pr_progress_bg");
  sp_line = loadSprite("game_policeracing/race/progress/progress_line.png", "pr_progress_line");
  if (in_tutorial()) {
    lvl_cur = 1;
    prog_max = tutorial_catches;
  } else {
    lvl_cur = std::max(saves().policeracing_save.get(keys::level_save), 1);
    prog_max = 2 * lvl_cur;
  }
  place();
  fit_beside_banner();
}

void ProgressBar::place() {
  start = {view().left + 0.7 * sp_back.width() * bar_scale, view().top + sp_back.height() * bar_scale};
}

void ProgressBar::fit_beside_banner() {
  const double reported = world().state<BannerArea>().pixels.x;
  if (reported == 0) return;
  double width = 0;
  switch (world().platform().build) {
    case Build::ios: width = reported + 10; break;
    case Build::android: width = reported; break;
    default: break;
  }
  if (width == 0) width = 320;
  const double banner = width * screen().game_width / screen().display_w;
  x0 = ref_width / 2 - banner / 2;
  const double right_edge = view().left + 0.7 * sp_back.width() + bar_size.x / 2 * bar_scale;
  const double over = right_edge - (x0 - banner_gap);
  if (over > 0) bar_scale = std::clamp((bar_size.x - over) / bar_size.x, 0.0, 1.0);
  place();
}

void ProgressBar::add_catch() {
  if (prog_cur >= prog_max || won) return;
  ++prog_cur;
  perc_need = static_cast<double>(prog_cur) / prog_max;
  if (!at_least(perc_need, 1)) {
    snd_add = race().sounds.play(RaceSound::progress_add);
    if (!in_tutorial()) ask_for_robber(world(), race());
    return;
  }
  won = true;
  snd_lvlup = race().sounds.play(RaceSound::progress_lvlup);
  if (const auto car = this->car()) car->to_house = true;
  for (const auto& robber : robbers_of(world())) robber->run_off();
  on_won();
}

void ProgressBar::level_up() {
  ++lvl_cur;
  saves().policeracing_save.store(keys::level_save, lvl_cur);
  prog_max = 2 * lvl_cur;
  if (in_tutorial()) prog_max = lvl_cur == 2 ? 8 : lvl_cur == 3 ? 6 : prog_max;
  if (at_least(perc_cur, 1) && perc_need != 0) {
    perc_need = 0;
    downgrade = true;
  }
}

void ProgressBar::on_step() {
  if (perc_cur < perc_need) {
    perc_cur += std::clamp((perc_need - perc_cur) / 10, 0.01, 0.05);
    if (at_least(perc_cur, 1)) {
      // It stays full; the win is latched, so later catches count for nothing.
      prog_cur = 0;
      perc_cur = perc_need = 1;
    }
  }
  if (downgrade && perc_cur > 0) {
    perc_cur -= 0.05;
    if (perc_cur <= 0) {
      perc_cur = 0;
      downgrade = false;
    }
  }
  if (scl) {
    change_scl += pulse_step * dir_scl;
    if (change_scl >= pulse_size) {
      change_scl = pulse_size;
      dir_scl = -1;
    } else if (change_scl <= 0) {
      change_scl = 0;
      dir_scl = 1;
      if (++count_scl >= pulses) {
        scl = false;
        count_scl = 0;
      }
    }
  } else if (perc_cur < perc_need) {
    scl = true;
  }
  if (x0 == unmeasured) fit_beside_banner();
}

void ProgressBar::on_draw(Canvas& canvas) {
  const Vec2 corner = pos - bar_size * bar_scale / 2;
  canvas.draw_part(sp_back, Rect::at({}, bar_size), corner, {.scale = both(bar_scale)});
  canvas.draw_part(sp_line, Rect::at({}, {bar_size.x * clamp01(perc_cur), bar_size.y}), corner,
                   {.scale = both(bar_scale)});
  const Vec2 icon = pos - Vec2{bar_size.x * bar_scale * icon_share, 0};
  canvas.draw(sp_icon, icon, {.scale = both(bar_scale + change_scl)});
  const bool small = lvl_cur > 9;
  number.set(world(), std::to_string(lvl_cur), small ? 32 : 40);
  number.draw(canvas, icon + Vec2{0, (small ? 2 : 0) * bar_scale}, 2, colours::white, colours::black);
}

void ProgressBar::on_destroy() {
  snd_add.stop();
  snd_lvlup.stop();
}

}  // namespace wf::police
