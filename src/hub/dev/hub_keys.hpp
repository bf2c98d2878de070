#pragma once

#include <string_view>

#include "core/game_object.hpp"

namespace wf::hub {

/// The developer's keys in town: E opens the map editor, R starts the island puzzle, A turns the boat round, and the
/// up and down arrows step through the island's stages.
class obj_main_menu_dev_keys final : public GameObject {
 private:
  void on_key(Key key) override;
  void on_draw_gui(Canvas& canvas) override;

  void show_island_stage();
};

/// Where a point of the room is in the frame buffer.
Vec2 on_screen(World& world, Vec2 in_room);
/// Small text, centred on a point of the room, at the same size however the view is zoomed. For `on_draw_gui`.
void draw_note(World& world, Canvas& canvas, std::string_view text, Vec2 in_room, Colour colour);
/// The mouse's map position, at the mouse.
void draw_cursor_position(World& world, Canvas& canvas);

}  // namespace wf::hub
