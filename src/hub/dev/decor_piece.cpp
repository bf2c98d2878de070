/*
 * Implements a decor piece whose look is an index into a fixed palette of file names. The index
 * picks the picture that step_type loads, and record turns it back into a name for saving.
 * Selection is a flag on the piece itself, kept exclusive by select, and the editor finds the
 * chosen piece by looking for that flag.
 */
#include "hub/dev/decor_piece.hpp"

#include <fmt/core.h>

#include "core/helpers/values.hpp"
#include "hub/dev/hub_keys.hpp"
#include "hub/dev/road_marker.hpp"
#include "hub/map/ground.hpp"
#include "hub/map/map_space.hpp"

namespace wf::hub {
namespace {

// clang-format off
constexpr std::string_view arr_element_types[]{
    "kran_2.json", "dinos.json", "rail_way_station_clock.json", "town_hall_flag.json", "park_fountain_1.json",
    "park_7_1.json", "park_5_1.json", "park_3_1.json", "garage_1.json", "garage_2.json", "garage_3.json",
    "tonnel_0.png", "tonnel_1.png", "bridge_1_0.png", "bridge_1_1.png", "bridge_2_0.png", "bridge_2_1.png",
    "bridge_3_0.png", "bridge_3_1.png", "river_1.png", "river_2.png", "river_3.png", "river_4.png", "river_5.png",
    "sand_1.png", "sand_2.png", "forest_1.png", "forest_2.png", "kolco_1.png", "kolco_2.png", "kolco_3.png",
    "park_1.png", "park_4.png", "park_8.png", "park_13.png", "dock_1.png", "dock_2.png", "rotonda.png",
    "town_hall.png", "tennis_court.png", "shop_0.png", "shop_1.png", "sea_port_1_0.png", "sea_port_1_1.png",
    "sea_port_1_2.png", "sea_port_2_0.png", "sea_port_2_1.png", "sea_port_2_2.png", "rail_way_station.png",
    "pool_0.png", "pool_1.png", "pool_2.png", "pool_3.png", "park_fountain.png", "park_2.png", "park_3.png",
    "park_5.png", "park_6.png", "park_7.png", "park_9.png", "park_10.png", "park_11.png", "park_12.png",
    "park_14.png", "park_15.png", "police.png", "monument.png", "kran_1.png", "kolonna_2.png", "green_hause_0.png",
    "green_hause_1.png", "green_hause_2.png", "green_hause_3.png", "dino_1_0.png", "dino_1_1.png", "dino_2.png",
    "cosmos_1.png", "cosmos_2.png", "cosmos_3.png", "cosmos_4_0.png", "cosmos_4_1.png", "cosmos_5.png",
    "bakery_1.png", "bakery_0.png", "harrowby.png", "park_16.png", "puzzle_0.png", "puzzle_1.png", "wash_0.png",
    "wash_1.png", "garage_0.png", "gas_station_0.png", "gas_station_1.png", "gas_station_2.json", "wash_2.json",
    "puzzle_3.json", "green_house_building.png", "coming_soon.png",
};
// clang-format on
constexpr int palette_size = std::size(arr_element_types);

}  // namespace

// The constructor only settles the index, keeping it within the palette; the picture is loaded in
// on_create, by a step of 0.
obj_new_menu_element::obj_new_menu_element(std::string_view type)
    : ind(type.empty() ? 0 : array_find(arr_element_types, type).value_or(palette_size - 1)) {}

Decor obj_new_menu_element::record() const {
  // The piece lives in room coordinates, while records hold map coordinates, rounded to whole
  // units. The depth is passed on unrounded.
  const Vec2 on_map = to_map(world(), pos);
  return {std::string(arr_element_types[ind]), {std::round(on_map.x), std::round(on_map.y)}, depth};
}

void obj_new_menu_element::step_type(int step) {
  // Adding the palette's size keeps the remainder from going negative: from index 0 a step of -1
  // gives the last entry, and from the last a step of 1 gives 0.
  ind = (ind + step + palette_size) % palette_size;
  set_sprite(load_element(world(), arr_element_types[ind]));
}

void obj_new_menu_element::select() {
  // Every piece is visited, so the flag is cleared on the others in the same pass that sets it
  // here.
  for (auto& piece : world().all<obj_new_menu_element>()) piece.selected = &piece == this;
}

void obj_new_menu_element::on_draw(Canvas& canvas) {
  draw_self(canvas);
  // Holding Q hides the outline, to show the selected piece as it will look.
  if (selected && !world().key_held(Key::q)) canvas.outline(box(), {editor_colours::lime});
}

void obj_new_menu_element::on_draw_gui(Canvas& canvas) {
  if (world().key_held(Key::d)) draw_note(world(), canvas, fmt::format("{:g}", depth), pos, colours::red);
}

}  // namespace wf::hub
