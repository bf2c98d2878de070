/*
 * Draws the panel with its groove on top and, shortly after its creation, makes the matching lever
 * and hands it to the controller.
 */
#include "games/common/lever/panel.hpp"

#include <fmt/core.h>

#include "games/common/lever/tracing_controller.hpp"

namespace wf {
namespace {

constexpr int lever_delay = 2;  // frames

}  // namespace

obj_lever_path::obj_lever_path(Ref<obj_tracing_controller> controller, int pick_way)
    : pick_way(pick_way), controller(std::move(controller)) {}

void obj_lever_path::on_create() {
  random().reseed();
  set_sprite(loadSprite("city_minigame/tracing/panel.png", "spr_panel_lever"));
  groove =
      loadSprite(fmt::format("city_minigame/tracing/way_{}.png", pick_way), fmt::format("spr_way_lever_{}", pick_way));
  if (controller->minigame_settings.entrance == TracingSettings::Entrance::fade) alpha = 0;
  until_lever.start(lever_delay);
}

void obj_lever_path::on_draw(Canvas& canvas) {
  draw_self(canvas);
  canvas.draw(groove, pos, look());
}

void obj_lever_path::create_lever() {
  const Vec2 rest = controller->minigame_settings.start_pos_lever_path;
  const LeverWay way = lever_way(pick_way, rest);
  // A panel waiting 300 to the right of its rest puts the lever 300 to the right of the lever's
  // own.
  controller->lever_id = create<obj_lever>(way.lever_pos + (pos - rest), depth - 1, controller, way);
  // A fading lever counts as arrived at an alpha of 1, so it has to start as faint as the panel.
  controller->lever_id->alpha = alpha;
}

}  // namespace wf
