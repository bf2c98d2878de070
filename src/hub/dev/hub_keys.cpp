/*
 * Turns key presses in town into room changes, boat turns and island steps, and draws notes over
 * the view. The arrow keys change the stored IslandPosition first and then refresh the boats from
 * it. A note's place goes through on_screen, so it keeps to its point of the room when the camera
 * moves or zooms.
 */
#include "hub/dev/hub_keys.hpp"

#include <fmt/core.h>

#include "core/helpers/log.hpp"
#include "core/progress/island.hpp"
#include "hub/events/map_events.hpp"
#include "hub/map/map_space.hpp"
#include "hub/transit/boat.hpp"

namespace wf::hub {

void obj_main_menu_dev_keys::on_key(Key key) {
  IslandPosition& position = world().state<IslandPosition>();
  switch (key) {
    case Key::e: return world().change_room(rm_new_menu_editor);
    case Key::r: return room_goto_ext(first_room_of(world(), EventType::island));
    case Key::a:
      for (auto& boat : world().all<obj_main_menu_boat>()) boat.turn_round();
      return;
    case Key::up: position.advance(); return show_island_stage();
    case Key::down: position.go_back(); return show_island_stage();
    default: return;
  }
}

void obj_main_menu_dev_keys::show_island_stage() {
  for (auto& boat : world().all<obj_main_menu_boat>()) boat.take_current_boat();
  const IslandPosition& position = world().state<IslandPosition>();
  sd(world(), "CUR ISLAND", position.island_cur_island, "CUR STAGE", position.island_cur_stage);
}

void obj_main_menu_dev_keys::on_draw_gui(Canvas& canvas) { draw_cursor_position(world(), canvas); }

// With a 400 by 300 view at (100, 0) and an 800 by 600 frame, the room point (200, 150) lands at
// (200, 300).
Vec2 on_screen(World& world, Vec2 in_room) {
  const PixelSize frame = world.graphics().frame_size();
  return (in_room - world.camera.top_left()) / world.camera.size() * Vec2{1.0 * frame.width, 1.0 * frame.height};
}

void draw_note(World& world, Canvas& canvas, std::string_view text, Vec2 in_room, Colour colour) {
  constexpr double size = 12;
  // The width is an estimate of 0.6 of the size for each byte, so eight ASCII characters count as
  // 57.6 wide and start 28.8 left of the point.
  const Vec2 rough_extent{0.6 * size * static_cast<double>(text.size()), size};
  canvas.debug_text(text, on_screen(world, in_room) - rough_extent / 2, {colour}, size);
}

void draw_cursor_position(World& world, Canvas& canvas) {
  const Vec2 on_map = to_map(world, world.touch_pos(0));
  draw_note(world, canvas, fmt::format("{:.0f} {:.0f}", on_map.x, on_map.y), world.touch_pos(0), colours::black);
}

}  // namespace wf::hub
