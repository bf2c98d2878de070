/*
 * Reads the fingers' places once a frame, then walks the touchable objects: global listeners hear
 * first, and held objects follow their finger and get its release. New presses are only gathered
 * on the way and delivered after the walk, because the front object is known only when all have
 * been tested. A handler may destroy its object, hence the repeated `alive` tests.
 */
#include "core/touch/dispatcher.hpp"

namespace wf {
namespace {

/// Only what lies in front of this can take the back key.
constexpr double back_key_horizon = 99999;

// The exchange hands the old place to `mt_mouse_prev` while it stores the new one, so the two
// differ by one frame's movement.
void track(mtObj& object, Vec2 place) { object.mt_mouse_prev = std::exchange(object.mt_mouse, place); }

}  // namespace

void obj_mtPool::on_begin_step() {
  read_places();
  if (world().platform().input.pressed(Key::back)) deliver_back_key();

  std::vector<Press> presses;
  for (mtObj& object : world().all<mtObj>()) {
    if (!object.mt_enable) continue;
    if (object.mt_global) deliver_global(object);
    for (int slot = 0; slot < touch_slots && object.alive(); ++slot) {
      if (mt_left_pressed(world(), slot) && object.hit_by(places.at(slot))) {
        presses.push_back({&object, slot, object.depth});
      }
      // A press is handed out after this loop, so its object starts to follow the finger in the
      // next frame.
      if (object.mt_devId_p == slot) follow_holder(object, slot);
    }
  }
  deliver_press(presses);
}

// One kind of phone reports touches in points, not in pixels.
void obj_mtPool::read_places() {
  const Platform& platform = world().platform();
  const double scale_diff = platform.build == Build::ios ? platform.device.display_scale() : 1;
  const Vec2 corner = world().camera.top_left();
  for (int slot = 0; slot < touch_slots; ++slot) {
    // Scaling goes from the camera's corner, not the room's origin: with the corner at 100, a
    // touch at 150 and a scale of 2, the place is 200.
    places.at(slot) = corner + (world().touch_pos(slot) - corner) * scale_diff;
  }
}

void obj_mtPool::deliver_back_key() {
  GameObject* front = nullptr;
  for (GameObject& object : world().all<GameObject>()) {
    if (object.track_back_key && object.depth < (front ? front->depth : back_key_horizon)) front = &object;
  }
  if (front) front->on_back_key();
}

void obj_mtPool::deliver_global(mtObj& object) {
  for (int slot = 0; slot < touch_slots && object.alive(); ++slot) {
    const bool went_down = mt_left_pressed(world(), slot);
    const bool went_up = mt_left_released(world(), slot);
    if (went_down) object.mt_globalDevId = slot;
    // The place is set before the handlers run, so they see where the finger is. A finger that
    // goes up sets it too, even if it was not the last to go down.
    if (went_up || object.mt_globalDevId == slot) object.mt_mouse = places.at(slot);
    if (went_down) object.on_global_press();
    if (went_up) object.on_release();
  }
}

void obj_mtPool::follow_holder(mtObj& object, int slot) {
  track(object, places.at(slot));
  object.mt_over = object.hit_by(object.mt_mouse);
  if (!mt_left_released(world(), slot)) return;
  if (object.mt_over) object.on_click();
  if (object.alive()) object.on_release();
  object.mt_over = false;
  // The finger is let go last, so that both handlers can still read which one it was.
  object.mt_devId_p.reset();
}

void obj_mtPool::deliver_press(std::vector<Press>& presses) {
  // A release earlier in this frame may have destroyed what was hit.
  std::erase_if(presses, [](const Press& press) { return !press.target; });
  if (presses.empty()) return;
  // The lowest depth wins, and equal depths go to the press gathered first.
  const Press& front = *std::ranges::min_element(presses, {}, &Press::depth);
  mtObj& object = *front.target;
  object.mt_devId_p = front.slot;
  track(object, places.at(front.slot));
  object.mt_over = true;
  object.on_press();
}

}  // namespace wf
