/*
 * Helps a developer measure cap positions and try out a textured strip, with results going to the
 * debug log. The probe follows the vehicle and logs presses relative to it, while the marker logs
 * its own place in the room. The strip holds no list of its points: it searches the world for
 * those that name it as their strip. Its vertices are a copy of their positions, so a change shows
 * only after rebuild.
 */
#include "games/fuelling/town/dev/cap_aids.hpp"

#include <fmt/format.h>

#include "core/helpers/log.hpp"

namespace wf::fuelling {
namespace {

constexpr double point_reach = 3;  // how much larger than its picture a point is to the finger
constexpr double ring = 4;
constexpr Colour red = Colour::hex(0xff0000);

}  // namespace

void obj_g3_machine_probe::on_begin_step() {
  // The vehicle can go before its probe does, so this check has to precede the copying below.
  // Position, mask and scale are copied every step to keep the touch area on the vehicle as it
  // moves.
  if (!vehicle) return destroy();
  pos = vehicle->pos;
  mask = vehicle->shape().mask;
  scale = vehicle->scale;
}

void obj_g3_machine_probe::on_press() {
  // With the vehicle at (380, 288), a press at (412, 300) logs [32,12].
  const Vec2 offset = mt_mouse - vehicle->pos;
  dlog(world(), fmt::format("case \"{}\": return [{},{}];", get_transport_name(world(), vehicle->transport),
                            round_to_int(offset.x), round_to_int(offset.y)));
}

void obj_g3_pointer_dev::on_create() { set_sprite(builtin("spr_deb")); }

void obj_g3_pointer_dev::on_key(Key key) {
  if (key == Key::del) return destroy();
  if (key != Key::space) return;
  const auto vehicle = world().find<obj_g3_machine>();
  const std::string_view picture = vehicle ? get_transport_name(world(), vehicle->transport) : "";
  dlog(world(), fmt::format("    case {}:", picture), fmt::format("        tx={:g};", pos.x),
       fmt::format("        ty={:g};", pos.y), "    break;");
}

void obj_g3_transform_strip_2::on_create() {
  set_sprite(builtin("spr_g3_hose"));
  const Vec2 half_view = view().size() / 2;
  // An empty picture would mean a division by zero, so it keeps its scale. Otherwise the picture
  // is stretched to half the view on each axis: 256 by 144 in a view of 1024 by 576 gets a scale
  // of 2.
  if (sprite().width() > 0 && sprite().height() > 0) scale = half_view / sprite().size();
}

void obj_g3_transform_strip_2::on_key(Key key) {
  std::vector<Ref<obj_g3_point>> points;
  for (obj_g3_point& point : world().all<obj_g3_point>()) {
    if (point.strip == this) points.emplace_back(&point);
  }
  switch (key) {
    // Numbers start at 0, so the count of existing points is the next number: with three points
    // laid, the new one is 3.
    case Key::plus: create<obj_g3_point>(world().touch_pos(0), depth - 1, this, static_cast<int>(points.size())); break;
    case Key::minus:
      if (!points.empty()) points.back()->destroy();
      break;
    case Key::kp_decimal:
      guides = !guides;
      for (const auto& point : points) point->visible = guides;
      break;
    case Key::kp_multiply:
      for (const auto& point : points) point->clean = !point->clean;
      break;
    // Other keys leave here, so the strip is not rebuilt for them.
    default: return;
  }
  rebuild();
}

void obj_g3_transform_strip_2::rebuild() {
  strip.clear();
  std::vector<Vec2> points;
  for (const obj_g3_point& point : world().all<obj_g3_point>()) {
    if (point.strip == this) points.push_back(point.pos);
  }
  // Dividing by 2.0 lets an odd count round up: five points make 3 pairs, and across runs 0, 0,
  // 1/3, 1/3, 2/3. Without points this is 0, but then the loop that divides by it does not run.
  const double pairs = std::ceil(points.size() / 2.0);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double across = static_cast<double>(i / 2) / pairs;
    strip.push_back({points[i], {across, i % 2 == 0 ? 0.0 : 1.0}, {}});
  }
}

void obj_g3_transform_strip_2::on_draw(Canvas& canvas) {
  // A triangle strip needs three vertices, while the guide lines below already appear with two.
  if (strip.size() >= 3) canvas.draw_strip(strip, sprite());
  if (!guides) return;
  for (std::size_t i = 1; i < strip.size(); ++i) canvas.line(strip[i - 1].pos, strip[i].pos, {colours::black});
}

void obj_g3_point::on_create() {
  set_sprite(builtin("spr_deb"));
  mask = Mask::box(Rect::around({}, sprite().size() * point_reach));
}

void obj_g3_point::on_release() {
  // The drag state is read before the base class handles the release, which may change it. A mere
  // tap moves nothing and needs no rebuild.
  const bool dragged = md;
  obj_drag::on_release();
  if (dragged && strip) strip->rebuild();
}

void obj_g3_point::on_draw(Canvas& canvas) {
  if (clean) return;
  canvas.outline_circle(pos, ring, {red});
  canvas.debug_text(std::to_string(number), pos + Vec2{ring, ring}, {colours::black}, 14 * 0.7);
}

}  // namespace wf::fuelling
