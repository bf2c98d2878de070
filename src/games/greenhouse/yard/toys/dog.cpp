/*
 * Runs the feeding chain: the bag fills the bowl, the full bowl feeds the dog, and the kennel
 * takes the dog in. The toy that is dropped vanishes while the other one plays its animation, and
 * the end of that animation brings it back and settles the bowl's state.
 */
#include "games/greenhouse/yard/toys/dog.hpp"

namespace wf::greenhouse {
namespace {

constexpr Vec2 doorway{-10, -5};

}  // namespace

bool obj_feed::on_action(obj_interactive_drag& item) {
  auto* bag = dynamic_cast<obj_bag_feed*>(&item);
  if (!bag || state == on) return false;
  bag_feed = bag;
  bag->vanish();
  figure.play("action");
  snd("gh_objects_feed_bowl");
  return true;
}

void obj_feed::on_animation_end() {
  if (!playing("action")) return obj_interactive_drag::on_animation_end();
  bag_feed->fly_home_from(bone_pos("bone_item_fly"));
  settle(on);
}

void obj_dog::on_press() {
  if (md) return;
  obj_interactive_drag::on_press();
  // The base may refuse the press, and then the dog must not start to pant.
  if (!md) return;
  figure.play("idle_1");
  breath = snd("gh_objects_dog_breathe", {.loop = true});
}

// The dog knows no taps: it is always put down anew.
void obj_dog::on_release() {
  if (!std::exchange(md, false)) return;
  breath.stop();
  drop();
}

void obj_dog::process_falling() {
  breath.stop();
  // Any fall also ends its stay in the kennel.
  settle(at_large);
  obj_interactive_drag::process_falling();
}

bool obj_dog::on_action(obj_interactive_drag& item) {
  auto* bowl = dynamic_cast<obj_feed*>(&item);
  if (!bowl || bowl->state != on) return false;
  feed = bowl;
  bowl->vanish();
  hand_over();
  figure.play("action");
  snd("gh_objects_dog_eat");
  return true;
}

void obj_dog::on_animation_end() {
  if (!playing("action")) return;
  figure.play(poses[at_large]);
  renew_mask_soon();
  set_free();
  // The bowl counts as full until the dog has finished.
  feed->settle(off);
  feed->fade_home();
}

bool obj_booth::on_action(obj_interactive_drag& item) {
  if (!dynamic_cast<obj_dog*>(&item)) return false;
  item.pos = pos + doorway;
  item.settle(obj_dog::in_booth);
  item.save_position();
  snd("gh_objects_kennel");
  return true;
}

}  // namespace wf::greenhouse
