/*
 * Picks the lever's side, entrance and restart key by the room the world is in.
 */
#include "games/common/lever/settings.hpp"

#include "core/rooms/room_ids.hpp"
#include "core/screen/screen.hpp"
#include "engine/world/world.hpp"

namespace wf {
namespace {

constexpr double panel_inset = 124;
constexpr double panel_y = 350;
constexpr double slide_distance = 300;

}  // namespace

TracingSettings tracing_settings(World& world) {
  const Rect view = world.state<Screen>().view();
  if (world.in_room(rm_rescue) || world.in_room(rm_log_clean)) {
    // With the view's right edge at 1000, the panel rests at 876 and first waits at 1176; the
    // entrance stays at its default, a slide.
    return {.start_pos_lever_path = {view.right - panel_inset, panel_y}, .start_offset = slide_distance};
  }
  const bool on_site = world.in_room(rm_building);
  return {.start_pos_lever_path = {view.left + panel_inset, panel_y},
          .entrance = TracingSettings::Entrance::fade,
          .fades_with_finger = !on_site,
          .space_restarts = !on_site};
}

}  // namespace wf
