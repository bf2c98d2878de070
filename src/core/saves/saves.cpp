/*
 * Loads the six save files, fills in what they lack, counts the launch and writes all six back.
 * The maps are declared before the plain members, so they are loaded by the time `sound`, `music`,
 * `current_mod` and `run_count` are read out of `setting`. Those four are working copies: a change
 * to one reaches the file only through `save_settings`, or, for the count, through the
 * constructor.
 */
#include "core/saves/saves.hpp"

#include "engine/world/world.hpp"

namespace wf {
namespace {

constexpr std::string_view first_time_markers[] = {"first_enter_pc",     "first_enter_lang", "first_press_lang",
                                                   "first_success_lang", "first_enter_menu", "first_action_menu",
                                                   "first_spent_menu",   "first_no_inet",    "first_auto"};

/// A player from before the two later town tutorials has no need of them once past this step of the first.
constexpr int last_early_tutor_stage = 2;

// The two user markers are set only while absent, so the launch that first finds them missing
// decides them for good.
void complete_user_data(SaveMap& user_data, bool first_launch) {
  using namespace keys;
  user_data.complete(menu_unlock_stage, menu_tutor_stage, coin_cnt, unlocked_trains, unlocked_island,
                     unlocked_police_race, car_drag_tutor, green_house_tutor, green_house_first_enter);
  if (!user_data.has(old_tutor_user.name)) {
    user_data.set(old_tutor_user, first_launch ? 0 : 1);
    // `complete` has run by now, so the two tutorials already have values and `set` must replace
    // them. A returning player at step 3 gets both marked, and one at step 2 gets neither.
    if (!first_launch && user_data.get(menu_tutor_stage) > last_early_tutor_stage) {
      user_data.set(green_house_tutor, 1);
      user_data.set(car_drag_tutor, 1);
    }
  }
  if (!user_data.has(new_ab_change_pl_user.name)) user_data.set(new_ab_change_pl_user, first_launch ? 1 : 0);
}

}  // namespace

bool is_plain_code(std::string_view code) {
  const auto plain = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  };
  // An empty code is refused on its own, since `all_of` is true for an empty range. "pt-BR"
  // passes, and "../x" fails at its first dot.
  return !code.empty() && std::ranges::all_of(code, plain);
}

// A negative stored count is taken as 0. `get` gives no stored number above 1e9, so adding 1 to it
// can't overflow.
Saves::Saves(World& world)
    : setting(world.platform(), "setting.json"),
      user_data(world.platform(), "user_data.json"),
      analytics_marks(world.platform(), "metrica.json"),
      updMap(world.platform(), "upd.map"),
      police_race(world.platform(), "policeracing_save.json"),
      island_data(world.platform(), "island_data.json"),
      sound(setting.get(keys::sound) != 0),
      music(setting.get(keys::music) != 0),
      current_mod(setting.get(keys::lang)),
      run_count(std::max(0, setting.get(keys::run)) + 1) {
  // The code becomes part of sound paths. Only the copy in memory changes here, and the stored key
  // keeps its text until `save_settings`.
  if (!is_plain_code(current_mod)) current_mod = no_language;
  if (!setting.loaded()) {
    setting.complete(keys::rate, keys::music, keys::sound, keys::lang, keys::puzzle_tutorial, keys::fuel_tutorial,
                     keys::repair_tutorial_grinder, keys::repair_tutorial_brush, keys::wash_tutorial_pistol,
                     keys::wash_tutorial_brush, keys::wash_tutorial_watergun, keys::house_0);
  }
  setting.set(keys::run, run_count);
  // Needs `run_count`, as a count of 1 is what makes this a first launch.
  complete_user_data(user_data, run_count == 1);
  if (!analytics_marks.loaded()) {
    for (const std::string_view marker : first_time_markers) analytics_marks.complete(SaveKey<bool>{marker});
  }
  if (!updMap.loaded()) updMap.complete(keys::flexible_start, keys::last_showFlex);
  // Set, not completed: every launch starts again from 0.
  updMap.set(keys::immediate_start, 0);
  police_race.complete(keys::race_tutorial, keys::level_save);

  for (const SaveMap* map : {&setting, &user_data, &analytics_marks, &updMap, &police_race, &island_data}) map->save();
}

void Saves::save_settings() {
  setting.set(keys::music, music ? 1 : 0);
  setting.set(keys::sound, sound ? 1 : 0);
  // `store` writes the whole map, so it comes last and takes the two values above along.
  setting.store(keys::lang, current_mod);
}

}  // namespace wf
