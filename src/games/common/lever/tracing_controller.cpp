/*
 * Builds the panel, keeps a call for a lever until a hidden one exists, and sends away or replaces
 * the pair when told. The lever does its own moving and reports back through the callbacks, while
 * a timer brings the hint hand.
 */
#include "games/common/lever/tracing_controller.hpp"

namespace wf {
namespace {

constexpr double panel_depth = -15000;

}  // namespace

void obj_tracing_controller::on_create() {
  minigame_settings = tracing_settings(world());
  const Vec2 waiting_place = minigame_settings.start_pos_lever_path + Vec2{minigame_settings.start_offset, 0};
  path_id = create<obj_lever_path>(waiting_place, panel_depth, this, first_way);
}

void obj_tracing_controller::on_step() {
  // A lever already in use does not answer the call, which then waits for a new one.
  if (!lever_wanted || !lever_id || lever_id->state != obj_lever::State::hidden) return;
  lever_wanted = false;
  lever_id->state = obj_lever::State::coming;
  lever_id->mt_enable = true;
}

void obj_tracing_controller::on_key(Key key) {
  if (key == Key::space && minigame_settings.space_restarts) world().change_room(world().room().id);
}

void obj_tracing_controller::hide_lever() {
  if (!lever_id) return;
  lever_id->state = obj_lever::State::going;
  // A lever that fades with the finger must go on feeling it, or it would never be gone.
  lever_id->mt_enable = minigame_settings.fades_with_finger;
  lever_id->md = false;
}

void obj_tracing_controller::replace_way(int pick_way) {
  // Read before the panel is destroyed: the new one starts where the old one was left.
  const Vec2 place = path_id->pos;
  lever_id.destroy();
  path_id.destroy();
  path_id = create<obj_lever_path>(place, panel_depth, this, pick_way);
}

void obj_tracing_controller::show_hint() {
  // Set again first, so that hints keep coming even when the lever is not ready for one now.
  expect_hint();
  if (!lever_id || lever_id->state != obj_lever::State::ready) return;
  hand.destroy();
  hand = hand_builder(world(), lever_id->segment_start(), DragHint{.target = lever_id->segment_end()});
}

}  // namespace wf
