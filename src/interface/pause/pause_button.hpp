#pragma once

#include "interface/buttons/button.hpp"

namespace wf {

/// Pauses a game. It keeps itself 64 px in from the camera's top-right corner, also in a room that scrolls.
class obj_PauseBtn final : public obj_btn {
 private:
  void on_create() override;
  void on_action() override;
  void on_back_key() override;
  void on_gates_closing() override { destroy(); }
  void on_draw(Canvas& /*canvas*/) override {}
  void on_draw_end(Canvas& canvas) override;

  void keep_in_corner();
};

/// Where the pause button stands, or would stand, in the room: what a game keeps its own pieces clear of.
Rect pause_button_square(World& world);

/// Every game's room calls this as it is entered.
inline Ref<obj_PauseBtn> add_pause_button(World& world) { return world.create<obj_PauseBtn>(); }

}  // namespace wf
