/*
 * Takes the hint hand out of action and passes back what it dragged; a hand of a kind that drags
 * nothing gives an empty reference.
 */
#include "games/common/help_controller.hpp"

namespace wf {

Ref<Instance> HelpController::stop_hand() {
  if (!hand) return {};
  hand->stop_following();
  hand->show = false;
  hand->on_down = {};
  hand->on_up = {};
  return let_go();
}

Ref<Instance> HelpController::let_go() {
  const auto dragging = hand.as<obj_drag_hand>();
  return dragging ? std::exchange(dragging->drag_instance, {}) : Ref<Instance>();
}

}  // namespace wf
