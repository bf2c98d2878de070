/*
 * Starts a silent loop for each entry in a table of map places, then at every step sets the loops'
 * gains by how far their places lie from the camera's centre. The loops run until the object is
 * destroyed, which stops them. With the sound setting off it destroys itself before it starts any.
 */
#include "hub/ambient/soundscape.hpp"

#include "hub/map/map_space.hpp"

namespace wf::hub {
namespace {

constexpr double earshot = 1 / 1.8;  // of the view's size, from its centre

constexpr std::pair<std::string_view, Vec2> spots[]{
    {"snd_menu_seagulls", {1530, 40}},   {"snd_menu_dinos", {4850, 300}},    {"snd_menu_crane", {1725, 150}},
    {"snd_menu_crane", {4075, 140}},     {"snd_menu_fountain", {1550, 630}}, {"snd_menu_fountain", {2320, 640}},
    {"snd_menu_fountain", {3560, 300}},  {"snd_menu_fountain", {3900, 620}}, {"snd_menu_excavations", {5450, 300}},
    {"snd_menu_satellite", {6100, 250}},
};

double nearness(double off_centre) { return 1 - clamp01(std::abs(off_centre)); }

}  // namespace

obj_main_menu_sound_ctrl::~obj_main_menu_sound_ctrl() {
  for (const Source& source : sources) source.loop.stop();
}

void obj_main_menu_sound_ctrl::on_create() {
  if (!saves().sound) return destroy();
  for (const auto& [sound, place] : spots) {
    sources.push_back({to_room(world(), place), world().mixer().play(sound, {.loop = true, .gain = 0})});
  }
}

void obj_main_menu_sound_ctrl::on_step() {
  const Rect& sight = world().camera;
  for (const auto& [place, loop] : sources) {
    // Offsets are measured in earshots, so with a view 1800 wide a source 500 to the side has a
    // factor of 0.5, and one 1000 or more away is silent.
    const Vec2 off_centre = (place - sight.centre()) / (sight.size() * earshot);
    loop.set_gain(nearness(off_centre.x) * nearness(off_centre.y));
  }
}

}  // namespace wf::hub
