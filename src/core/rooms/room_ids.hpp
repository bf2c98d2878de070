#pragma once

#include "engine/world/room.hpp"

/// The name of every room. Each feature gives the world its own rooms, in its `add_<feature>_rooms`.
namespace wf {

// Start-up, and the rooms that carry a change.
inline constexpr RoomId rm_start{"rm_start"};
inline constexpr RoomId rm_free_res{"rm_free_res"};
inline constexpr RoomId rm_win_end_gate{"rm_win_end_gate"};
inline constexpr RoomId rm_pause{"rm_pause"};

// The town, and the rooms for grown-ups.
inline constexpr RoomId rm_main_menu{"rm_main_menu"};
inline constexpr RoomId rm_langSel{"rm_langSel"};
inline constexpr RoomId rm_parental{"rm_parental"};
inline constexpr RoomId rm_age_input{"rm_age_input"};

// The town's buildings.
inline constexpr RoomId rm_puzzle{"rm_puzzle"};
inline constexpr RoomId rm_g3_fueling{"rm_g3_fueling"};
inline constexpr RoomId rm_wash{"rm_wash"};
inline constexpr RoomId rm_g5_repair{"rm_g5_repair"};
inline constexpr RoomId rm_building{"rm_building"};

// Map events.
inline constexpr RoomId rm_rescue{"rm_rescue"};
inline constexpr RoomId rm_log_clean{"rm_log_clean"};
inline constexpr RoomId rm_race_to_shop{"rm_race_to_shop"};
inline constexpr RoomId rm_pit_repair{"rm_pit_repair"};
inline constexpr RoomId rm_arrow_control{"rm_arrow_control"};
inline constexpr RoomId rm_statue_repair{"rm_statue_repair"};
inline constexpr RoomId rm_race{"rm_race"};

// The railway.
inline constexpr RoomId rm_game_puzzle{"rm_game_puzzle"};
inline constexpr RoomId rm_game_fueling{"rm_game_fueling"};
inline constexpr RoomId rm_game_color_fuel{"rm_game_color_fuel"};
inline constexpr RoomId rm_gm_waterstation{"rm_gm_waterstation"};
inline constexpr RoomId rm_game_stock{"rm_game_stock"};
inline constexpr RoomId rm_gm_building{"rm_gm_building"};
inline constexpr RoomId rm_game_driver{"rm_game_driver"};
inline constexpr RoomId rm_game_welding{"rm_game_welding"};
inline constexpr RoomId rm_game_wash{"rm_game_wash"};

// The island.
inline constexpr RoomId island_rm_gm_puzzle{"island_rm_gm_puzzle"};
inline constexpr RoomId island_rm_gm_double_puzzle{"island_rm_gm_double_puzzle"};
inline constexpr RoomId island_rm_gm_fuel{"island_rm_gm_fuel"};
inline constexpr RoomId island_rm_gm_wash{"island_rm_gm_wash"};
inline constexpr RoomId island_rm_g5_cabine{"island_rm_g5_cabine"};

// For developers.
inline constexpr RoomId rm_menu_dev{"rm_menu_dev"};
inline constexpr RoomId rm_new_menu_editor{"rm_new_menu_editor"};
inline constexpr RoomId rm_test_room{"rm_test_room"};

}  // namespace wf
