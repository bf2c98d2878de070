/*
 * Walks a driver to his stopping place, lets him jump aboard and then removes him. The creating
 * function sets his finish and side along with the flag that makes him walk, and until that flag
 * is set his steps do nothing. Arrival clears the flag, so it happens once, and the end of the
 * jump destroys him.
 */
#include "games/puzzles/railway/driver.hpp"

namespace wf::railway_puzzle {
namespace {

constexpr double driver_depth = 0;
constexpr double off_screen = 100;
constexpr double comes_from_right_beyond = 550;

}  // namespace

void BoardingDriver::on_create() {
  set_sprite(loadSprite("trains_game/anim_all/character_garage.json", "vodila_anim"));
  figure.play("walk_2");
  figure.set_skin("mashinist");
  steps_sound = sndPlay("trains_game/sounds/bld_london/gc_driver_top", {.loop = true});
}

void BoardingDriver::on_step() {
  if (!run) return;
  // He moves 7.2 pixels a step and may overshoot: from 0 towards 512 he reaches 518.4 after 72
  // steps, and the next step makes him arrive.
  if (right_start ? pos.x > x_finish : pos.x < x_finish) {
    pos.x += right_start ? -walking_speed : walking_speed;
  } else {
    arrive();
  }
}

void BoardingDriver::arrive() {
  run = false;
  scale.x = 1;
  // The footsteps stop, and so does any other sound but a voice.
  for (obj_snd& player : world().all<obj_snd>()) {
    if (!player.voice) player.stop();
  }
  // Begun after the loop, which stops the players that exist by then.
  sndPlay("trains_game/sounds/bld_london/gc_driver_cabin");
  // Without his art there is no jump to wait for.
  if (!figure.play(random().whole(0, 1) == 0 ? "jump_1" : "jump_2")) destroy();
}

void BoardingDriver::on_animation_end() {
  if (figure.animation().starts_with("jump")) destroy();
}

Ref<BoardingDriver> vodila_create(World& world, double start_x, double y, double finish_x, std::string_view skin) {
  const auto driver = world.create<BoardingDriver>({start_x, y}, driver_depth);
  driver->figure.set_skin(skin);
  driver->x_finish = finish_x;
  driver->run = true;
  // The given start is dropped here: with the view's right edge at 1024 he starts at 1124. A
  // finish of exactly 550 keeps it.
  if (driver->x_finish > comes_from_right_beyond) {
    driver->right_start = true;
    driver->pos.x = world.state<Screen>().view().right + off_screen;
    driver->scale.x = -1;
  }
  return driver;
}

Ref<BoardingDriver> vodila_create(World& world, const WalkingDriver& driver) {
  return vodila_create(world, driver.start_x, driver.y, driver.finish_x, driver.skin);
}

}  // namespace wf::railway_puzzle
