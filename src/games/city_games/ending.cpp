/*
 * Gives the street events one shared way out: the label goes and the main menu room is next, also
 * when an animation the game would wait for cannot start.
 */
#include "games/city_games/ending.hpp"

#include "core/helpers/log.hpp"
#include "core/progress/town.hpp"
#include "core/rooms/room_change.hpp"

namespace wf::city_games {

void finish_event(World& world) {
  remove_label(world);
  room_goto_ext_i(world, rm_main_menu);
}

bool play_or_finish(Instance& actor, std::string_view animation) {
  if (actor.figure.play(animation)) return true;
  World& world = actor.world();
  dlog(world, fmt::format("{} ends early: the animation \"{}\" is missing", world.room().id.name, animation));
  finish_event(world);
  return false;
}

}  // namespace wf::city_games
