/*
 * Takes a still of the old room on creation, then composes every presented frame from that still
 * and the new room's live picture. `progress` runs from 0 to 1, after which the object destroys
 * itself.
 */
#include "core/rooms/transition.hpp"

namespace wf {
namespace {

constexpr double fade_per_frame = 0.1;
constexpr double slide_per_frame = 0.04;
constexpr double strongest_blur = 20;  // texels to either side

}  // namespace

void obj_swap_room::on_create() {
  // It is created before the room changes and must survive into the new one.
  persistent = true;
  old_frame = world().graphics().capture_frame();
}

void obj_swap_room::on_present(Canvas& canvas, const Sprite& frame) {
  const PixelSize size = world().graphics().frame_size();
  const Rect picture = Rect::at({}, {static_cast<double>(size.width), static_cast<double>(size.height)});
  if (type == Transition::slide) {
    draw_slide(canvas, frame, picture);
  } else {
    canvas.draw_stretched(old_frame.get(), picture);
    canvas.draw_stretched(frame, picture, {.alpha = progress});
  }
  // Advancing after drawing makes the first frame show the old picture alone.
  progress += type == Transition::slide ? slide_per_frame : fade_per_frame;
  if (at_least(progress, 1)) destroy();
}

void obj_swap_room::draw_slide(Canvas& canvas, const Sprite& frame, const Rect& picture) const {
  // Both pictures move by one shift, so their edges stay joined: at 0.25 of a width of 1000 they
  // stand at -250 and 750.
  const double eased = easeSmooth(progress);
  const double shift = eased * picture.width();
  canvas.clear(colours::black);
  // The sine gives no blur at either end and the full 20 halfway.
  const auto blur = canvas.shader("shd_hrz_blur", {{"blur_lvl", std::sin(eased * std::numbers::pi) * strongest_blur},
                                                   {"pixel_size", 1 / picture.width()}});
  canvas.draw_stretched(old_frame.get(), picture.moved({-shift, 0}));
  canvas.draw_stretched(frame, picture.moved({picture.width() - shift, 0}));
}

}  // namespace wf
