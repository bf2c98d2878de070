#include "core/rooms/release_room.hpp"

namespace wf {

void RoomReleaser::on_create() {
  persistent = true;
  last_frame = world().graphics().capture_frame();
  world().change_room(rm_free_res);
}

void RoomReleaser::on_room_start() {
  if (sent_on) return destroy();
  if (world().in_room(rm_free_res)) {
    FreeRes(world());
    stay.start(1);
  } else {
    // Another request of the same frame came later and won. This change is still owed.
    world().change_room(rm_free_res);
  }
}

void RoomReleaser::go_on() {
  sent_on = true;
  room_goto_ext(rmm, type);
  // A target that the world does not know must not leave the child in this empty room.
  if (!world().changing_room()) room_goto_ext(rm_main_menu);
}

void RoomReleaser::on_draw(Canvas& canvas) {
  if (world().in_room(rm_free_res)) canvas.draw_stretched(last_frame.get(), world().camera);
}

}  // namespace wf
