/*
 * Fills the town with things that live by themselves: signs, a thought bubble, sailboards, animals
 * and the sound sources. bring_town_to_life creates them, and from then on they run on their own
 * step, press and animation-end events. An animal's animation ends by starting another, which
 * keeps it moving without a step of its own.
 */
#include "hub/ambient/town_life.hpp"

#include <fmt/core.h>

#include "hub/ambient/soundscape.hpp"
#include "hub/map/ground.hpp"
#include "hub/map/map_space.hpp"

namespace wf::hub {
namespace {

constexpr int sailboards = 5;
constexpr int bay_left = -30;
constexpr int bay_right = 1400;

constexpr double bubble_scale = 0.7;
constexpr Vec2 bubble_middle{36, -72};
constexpr Vec2 room_in_bubble{150, 88};

constexpr std::pair<Vec2, double> signs[]{
    {{5996, 365}, -3772}, {{4324, 527}, -5201}, {{4900, 339}, -3772}, {{3544, 473}, -5141},
    {{2444, 496}, -5071}, {{2152, 169}, -1971}, {{4850, 520}, -5221},
};

Sprite load_creature(World& world, std::string_view name) {
  return loadSprite(world, fmt::format("new_menu/{}.json", name), fmt::format("main_menu_{}", name));
}

void launch_sailboards(World& world) {
  for (int i = 0; i < sailboards; ++i) {
    const Vec2 place{static_cast<double>(world.random().whole(0, bay_right)), -20.0 + 35 * i};
    Figure& board =
        world.create<obj_main_menu_sailboard>(to_room(world, place), -i, load_creature(world, "sailboard"))->figure;
    board.set_skin(fmt::format("sailboard_{}", i));
    board.play("action");
    // A random first frame keeps the boards from rocking in unison. The max keeps the range valid
    // when the animation has no frames.
    board.frame = world.random().whole(0, std::max(board.frame_count() - 1, 0));
  }
}

}  // namespace

void Animal::on_animation_end() {
  const auto animations = figure.animations();
  // With no animations there is nothing to pick from, so the animal goes instead.
  if (animations.empty()) return destroy();
  figure.play(random().pick(animations));
}

void obj_main_menu_sailboard::on_step() {
  const double x = to_map(world(), pos).x;
  // The scale is both facing and direction: 1 moves left and -1 moves right. It changes only
  // outside the bay, and towards the bay, so a board just past an edge cannot flip back and forth.
  if (x < bay_left || x > bay_right) scale.x = x < bay_left ? -1 : 1;
  pos.x -= scale.x;
}

void obj_main_menu_clickable_el::on_create() { figure = Figure(load_element(world(), "coming_soon.json"), "idle"); }

void obj_main_menu_clickable_el::on_press() {
  if (!anim || gates_showing(world())) return;
  // From idle a press starts the action. During the action a press stops it only if _switch is
  // set; otherwise on_animation_end brings the idle back.
  const bool idle = figure.animation() == "idle";
  if (idle || _switch) figure.play(idle ? "action" : "idle");
}

void obj_main_menu_clickable_el::on_animation_end() {
  if (anim && !_switch) figure.play("idle");
}

void obj_main_menu_cloud::on_create() {
  set_sprite(builtin("spr_menu_cloud"));
  scale = both(bubble_scale);
}

void obj_main_menu_cloud::on_draw(Canvas& canvas) {
  draw_self(canvas);
  // The smaller ratio lets the whole picture fit: a target of 300 by 88 gives 0.5 and 1, and is
  // drawn at half the bubble's scale.
  const Vec2 fit = room_in_bubble / target.size();
  canvas.draw(target, pos + bubble_middle * scale, {.scale = scale * std::min(fit.x, fit.y)});
}

void bring_town_to_life(World& world) {
  for (const auto& [place, depth] : signs) world.create<obj_main_menu_clickable_el>(to_room(world, place), depth);
  if (const auto needed = get_machine_by_progress(world)) {
    world.create<obj_main_menu_cloud>(to_room(world, {1600, 440}), -5021, get_transport_collection(world, *needed));
  }
  launch_sailboards(world);
  world.create<obj_main_menu_dolphin>(to_room(world, {4900, 50}), 0, load_creature(world, "dolphin"));
  world.create<obj_main_menu_bird>(to_room(world, {1540, 42}), -2000, load_creature(world, "seagull"));
  world.create<obj_main_menu_bird>(to_room(world, {4770, 450}), -5221, load_creature(world, "crow"));

  snd(world, "snd_menu_living_city", {.loop = true, .priority = 0.5});
  world.create<obj_main_menu_sound_ctrl>();
}

}  // namespace wf::hub
