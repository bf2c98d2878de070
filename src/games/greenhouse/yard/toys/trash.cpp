/*
 * Swallows one destroyable item at a time: the item itself is hidden, a snapshot of it rides on
 * the bin's figure, and the item is destroyed when the animation ends.
 */
#include "games/greenhouse/yard/toys/trash.hpp"

namespace wf::greenhouse {

bool obj_trash::on_action(obj_interactive_drag& item) {
  if (state != on || element || !item.is(Trait::destroyable)) return false;
  element = &item;
  element_picture = item.snapshot();
  item.vanish();
  figure.set_attachment("trash", element_picture.get());
  figure.play("action_trash");
  return true;
}

void obj_trash::on_animation_end() {
  if (!playing("action_trash")) return obj_interactive::on_animation_end();
  show_pose();
  figure.reset_attachment("trash");
  element_picture.reset();
  element.destroy();
}

}  // namespace wf::greenhouse
