/*
 * Lets a tap on a bucket spill a stain, which keeps its colour in its record.
 */
#include "games/greenhouse/yard/toys/paint.hpp"

namespace wf::greenhouse {

void obj_color_stain::restore(const Record& record) {
  Spill::restore(record);
  skin = record.skin.value_or(skin);
}

void obj_color_stain::on_first_frame() {
  figure.set_skin(skin);
  show_pose();
}

void obj_color_bucket_base::on_tap() {
  depth = foremost_fixed_depth;
  // A standing bucket tips over only if the stain fits; in its other pose it needs no stain to
  // switch.
  if (!playing("idle_off") || spill()) toggle();
}

bool obj_color_bucket_base::spill() {
  const Vec2 place = bone_pos("bone_stain");
  if (!Rect::at({}, site_size).contains(place)) return false;
  // The stain has to exist before its room can be measured, and is recorded only once it fits.
  const auto stain = create<obj_color_stain>(place, depth + 1, style.skin);
  if (!stain->has_room_to_finish()) {
    stain->destroy();
    return false;
  }
  add_record(*stain, {.pos = place, .depth = stain->depth, .state = Spill::spreading, .skin = std::string(style.skin)});
  snd("gh_objects_paint");
  return true;
}

}  // namespace wf::greenhouse
