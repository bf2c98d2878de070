#pragma once

#include "core/saves/save_map.hpp"

/// The keys of the save files. A number that stands for yes or no is 1 or 0.
namespace wf::keys {

// Of `Saves::setting`. A tutorial's flag is true while it is still to be shown.
inline constexpr SaveKey<int> rate{"rate", 0};
inline constexpr SaveKey<int> music{"music", 1};
inline constexpr SaveKey<int> sound{"sound", 1};
inline constexpr SaveKey<std::string_view> lang{"lang", "XX"};
inline constexpr SaveKey<int> run{"run", 0};
inline constexpr SaveKey<bool> puzzle_tutorial{"puzzle_tutorial", true};
inline constexpr SaveKey<bool> fuel_tutorial{"fuel_tutorial", true};
inline constexpr SaveKey<bool> repair_tutorial_grinder{"repair_tutorial_grinder", true};
inline constexpr SaveKey<bool> repair_tutorial_brush{"repair_tutorial_brush", true};
inline constexpr SaveKey<bool> wash_tutorial_pistol{"wash_tutorial_pistol", true};
inline constexpr SaveKey<bool> wash_tutorial_brush{"wash_tutorial_brush", true};
inline constexpr SaveKey<bool> wash_tutorial_watergun{"wash_tutorial_watergun", true};
inline constexpr SaveKey<int> house_0{"house_0", 0};

// Of `Saves::user_data`.
inline constexpr SaveKey<int> menu_unlock_stage{"menu_unlock_stage", 0};
inline constexpr SaveKey<int> menu_tutor_stage{"menu_tutor_stage", 0};
inline constexpr SaveKey<int> coin_cnt{"coin_cnt", 0};
inline constexpr SaveKey<int> unlocked_trains{"unlocked_trains", 0};
inline constexpr SaveKey<int> unlocked_island{"unlocked_island", 0};
inline constexpr SaveKey<int> unlocked_police_race{"unlocked_policeracing", 0};
inline constexpr SaveKey<int> car_drag_tutor{"car_drag_tutor", 0};
inline constexpr SaveKey<int> green_house_tutor{"green_house_tutor", 0};
inline constexpr SaveKey<int> green_house_first_enter{"green_house_first_enter", 1};
inline constexpr SaveKey<int> old_tutor_user{"old_tutor_user", 0};
inline constexpr SaveKey<int> new_ab_change_pl_user{"new_ab_change_pl_user", 0};

// Of `Saves::updMap`.
inline constexpr SaveKey<int> flexible_start{"flexible_start", 0};
inline constexpr SaveKey<int> immediate_start{"immediate_start", 0};
/// Seconds since 1970; at first 12 June 2001, 10:49:15.
inline constexpr SaveKey<double> last_showFlex{"last_showFlex", 992342955};

// Of `Saves::police_race`.
inline constexpr SaveKey<bool> race_tutorial{"race_tutorial", true};
inline constexpr SaveKey<int> level_save{"level_save", 1};

}  // namespace wf::keys
