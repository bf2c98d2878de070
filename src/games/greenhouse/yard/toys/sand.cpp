/*
 * Moves sand from the sandbox to the scoop to the bucket, with the state of scoop and bucket
 * telling whether each holds sand. The bucket keeps the scoop hidden until the pouring animation
 * ends, then empties it and sends it home.
 */
#include "games/greenhouse/yard/toys/sand.hpp"

namespace wf::greenhouse {

void obj_scoop::show_pose() { set_sprite(standing_art(world(), state == on ? "sand_in_scoop.png" : "scoop.png")); }

bool SandBucket::on_action(obj_interactive_drag& item) {
  auto* offered = dynamic_cast<obj_scoop*>(&item);
  if (!offered || offered->state != on) return false;
  scoop = offered;
  scoop->vanish();
  figure.play("action_0");
  snd("gh_objects_sand_pour");
  return true;
}

void SandBucket::on_tap() {
  // A full bucket can't be tipped while a scoop is still pouring into it.
  if (state != on || scoop) return;
  figure.play("action_1");
  snd("gh_objects_sand_pour");
}

void SandBucket::on_animation_end() {
  if (playing("action_1")) return settle(off);
  if (!playing("action_0")) return;
  settle(on);
  scoop->settle(off);
  std::exchange(scoop, {})->fade_home();
}

bool obj_sandbox::on_action(obj_interactive_drag& item) {
  if (!dynamic_cast<obj_scoop*>(&item) || item.state != off) return false;
  item.settle(on);
  item.fly_home();
  snd("gh_objects_sandbox");
  return true;
}

}  // namespace wf::greenhouse
