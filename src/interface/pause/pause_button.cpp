/*
 * Keeps a button in the camera's corner and turns a press or the back key into an obj_pause. The
 * button and pause_button_square take their place from the same corner_place, so the area that
 * games keep clear follows the button.
 */
#include "interface/pause/pause_button.hpp"

#include "interface/pause/pause.hpp"

namespace wf {
namespace {

constexpr double button_depth = -1000;
constexpr double corner_margin = 64;

Vec2 corner_place(const World& world) { return {world.camera.right - corner_margin, world.camera.top + corner_margin}; }

}  // namespace

Rect pause_button_square(World& world) {
  return world.graphics().builtin("spr_btn_pause").opaque_box().moved(corner_place(world));
}

void obj_PauseBtn::on_create() {
  set_sprite(builtin("spr_btn_pause"));
  depth = button_depth;
  track_back_key = true;
  btn_auto_align = false;
  keep_in_corner();
}

void obj_PauseBtn::on_action() {
  // While a transition runs and the room itself is not yet changing, a press still pauses; the
  // back key does not, as on_back_key stops it earlier.
  const bool leaving = world().changing_room() || (change_under_way(world()) && !transition_running(world()));
  if (game_paused(world()) || leaving) return;
  create<obj_pause>(ref_centre);
}

void obj_PauseBtn::on_back_key() {
  if (!transition_running(world())) on_action();
}

void obj_PauseBtn::on_draw_end(Canvas& canvas) {
  keep_in_corner();  // only now has the camera surely stopped moving for this frame
  draw_self(canvas);
}

void obj_PauseBtn::keep_in_corner() { pos = corner_place(world()); }

}  // namespace wf
