/*
 * Creates the buildings that have doors and turns the end of a door's animation into the next
 * step. Closing ends in the change to the service's game, so the room is left only when the door
 * is shut; opening just settles into the open pose.
 */
#include "hub/zones/action_building.hpp"

#include <fmt/core.h>

#include "hub/coins/purse.hpp"
#include "hub/map/map_space.hpp"

namespace wf::hub {
namespace {

struct Layer {
  Service type;
  Vec2 pos;
  double depth;
  std::string_view file;
  std::string_view cache_name;
};
// The garage has two layers at one place, at depths -2100 and -2082, so that something with a
// depth between them, such as -2090, is drawn inside it.
constexpr Layer layers[]{
    {Service::service, {778, 218}, -3530, "puzzle_2.json", "action_building_service"},
    {Service::repair, {2881, 103}, -2100, "garage_1.json", "action_building_repair_1"},
    {Service::repair, {2881, 103}, -2082, "garage_3.json", "action_building_repair_3"},
};

}  // namespace

obj_main_menu_action_building::obj_main_menu_action_building(Service type, Sprite skeleton) : type(type) {
  figure = Figure(std::move(skeleton), "open");
}

void obj_main_menu_action_building::move_door(std::string_view animation, std::string_view sound_ending) {
  figure.play(animation);
  const std::string sound = fmt::format("snd_{}_{}", name_of(type), sound_ending);
  // Both garage layers move in the same loop and ask for the same sound, so it is started only if
  // the mixer does not have it yet.
  if (!world().mixer().find(sound)) snd(sound);
}

void obj_main_menu_action_building::on_animation_end() {
  if (figure.animation() == "opening") {
    figure.play("open");
  } else if (figure.animation() == "closing") {
    figure.play("close");
    // The assembly hall's tutorial step counts as done only here, once the door has closed behind
    // the car.
    if (type == Service::service) advance_tutorial(world(), TutorStage::tap_service, TutorStage::tap_gas);
    room_goto_ext(game_of(world(), type), Transition::slide);
  }
}

void make_action_buildings(World& world) {
  for (const auto& [type, place, depth, file, cache_name] : layers) {
    const Sprite skeleton = loadSprite(world, fmt::format("new_menu/elements/{}", file), cache_name);
    world.create<obj_main_menu_action_building>(to_room(world, place), depth, type, skeleton);
  }
}

}  // namespace wf::hub
