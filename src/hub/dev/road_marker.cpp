/*
 * Lets the mouse edit a graph of road points and draws it with the numbers that the held keys ask
 * for. Each link is stored twice, in next_points of its start and prev_points of its end, and
 * link_to and unlink_from change both together. A right press on a marker sets r_d, on_step
 * notices the release, and end_link_drag then changes a link or a check. Checks are stored on one
 * side only, so on_destroy has to search every marker for them.
 */
#include "hub/dev/road_marker.hpp"

#include <fmt/core.h>

#include <array>

#include "core/helpers/log.hpp"
#include "core/helpers/values.hpp"
#include "hub/dev/hub_keys.hpp"
#include "hub/town/town.hpp"

namespace wf::hub {
namespace {

using namespace editor_colours;

constexpr Vec2 above{0, -5};

/// A line that shows its direction by its dark end.
void draw_shaded_line(Canvas& canvas, Vec2 from, Vec2 to, Colour end) {
  const Vec2 side = polar(0.5, direction(from, to) + 90);
  const std::array<Vertex, 4> strip{{{from + side, {}, {dark_green}},
                                     {from - side, {}, {dark_green}},
                                     {to + side, {}, {end}},
                                     {to - side, {}, {end}}}};
  canvas.draw_strip(strip);
}

}  // namespace

// Links.

void obj_road_point::link_to(obj_road_point& other) {
  next_points.emplace_back(&other);
  other.prev_points.emplace_back(this);
}

void obj_road_point::unlink_from(obj_road_point& other) {
  std::erase(next_points, &other);
  std::erase(other.prev_points, this);
}

void obj_road_point::on_destroy() {
  // unlink_from erases from the list being walked, so both loops run over copies.
  for (const auto& next : Markers(next_points)) unlink_from(*next);
  for (const auto& previous : Markers(prev_points)) previous->unlink_from(*this);
  for (auto& other : world().all<obj_road_point>()) std::erase(other.points_to_check, this);
}

void obj_road_point::on_key(Key key) {
  if (key == Key::mouse_right && box_contains(world().touch_pos(0))) r_d = true;
}

void obj_road_point::on_step() {
  // A marker at y 393 with a depth_inc of 5 gets -3925, and moving it down the map lowers its
  // depth.
  depth = std::round(-10 * pos.y + depth_inc);
  if (next_points.empty() && !spec_id.is("destroy_point")) sd(world(), "empty");
  if (r_d && !world().key_held(Key::mouse_right)) end_link_drag();
}

void obj_road_point::end_link_drag() {
  r_d = false;
  for (auto& other : world().all<obj_road_point>()) {
    // The first other marker found under the mouse takes the drop; a drop on bare ground or on the
    // marker itself changes nothing. H counts at the moment of release, not at the press.
    if (&other == this || !other.box_contains(world().touch_pos(0))) continue;
    if (!world().key_held(Key::h)) return toggle_link(other);
    if (std::erase(points_to_check, &other) == 0) points_to_check.emplace_back(&other);
    return;
  }
}

void obj_road_point::toggle_link(obj_road_point& other) {
  // A link that already runs the other way blocks this one, so a drag cannot join two markers in
  // both directions.
  if (contains(prev_points, &other)) return;
  contains(next_points, &other) ? unlink_from(other) : link_to(other);
  // With no link left there is nothing to average, and the old heading stays.
  if (next_points.empty()) return;
  double sum = 0;
  for (const auto& next : next_points) sum += direction(pos, next->pos);
  targ_angle = std::round(sum / static_cast<double>(next_points.size()));
}

// Drawing.

bool obj_road_point::shown() const {
  return !world().key_held(Key::q) && (r_d || world().camera.grown(100).contains(pos));
}

void obj_road_point::on_draw(Canvas& canvas) {
  if (!shown()) return;
  draw_self(canvas);
  if (selected) canvas.outline(box(), {lime});
  const Roads& roads = world().state<Town>().roads;
  // Index 0 is also what a marker has before it is numbered, so it gets no dot.
  if (ind > 0 && ind < std::ssize(roads.points()) && roads.holder(ind)) canvas.fill_circle(pos, 2, {colours::red});
  if (r_d) draw_shaded_line(canvas, pos, world().touch_pos(0), lime);
  draw_links(canvas);
  if (next_points.empty() && prev_points.empty()) canvas.outline_circle(pos, 5, {colours::red});
}

void obj_road_point::draw_links(Canvas& canvas) const {
  if (world().key_held(Key::g)) {
    canvas.line(pos, pos + polar(10, targ_angle), {cyan});
  } else if (world().key_held(Key::h) && selected) {
    for (const auto& checked : points_to_check) canvas.line(checked->pos, pos, {purple});
  } else {
    // Each marker draws the links that come in, so a link is drawn once, by its end, and takes its
    // colour from that end's avail.
    for (const auto& previous : prev_points) draw_shaded_line(canvas, previous->pos, pos, avail ? lime : colours::red);
  }
}

void obj_road_point::on_draw_gui(Canvas& canvas) {
  if (!shown()) return;
  const auto note = [&](double number, Vec2 place, Colour colour) {
    draw_note(world(), canvas, fmt::format("{:g}", number), place, colour);
  };
  // The keys are tried in this order, and the first one held wins.
  if (world().key_held(Key::d)) {
    note(depth, pos + above, colours::red);
    note(depth_inc, pos - above, colours::red);
  } else if (world().key_held(Key::f)) {
    for (const auto& from : prev_points)
      note(std::round(direction(from->pos, pos)), lerp(from->pos, pos, 0.5), colours::red);
  } else if (world().key_held(Key::r)) {
    if (spec_id.text) draw_note(world(), canvas, *spec_id.text, pos + above, colours::red);
  } else if (world().key_held(Key::g)) {
    note(targ_angle, pos + above, cyan);
  } else if (world().key_held(Key::h)) {
    draw_check_dots(canvas);
  } else if (world().key_held(Key::n)) {
    note(img_angle, pos + above, cyan);
  }
}

void obj_road_point::draw_check_dots(Canvas& canvas) const {
  const auto dot = [&](Vec2 place) { canvas.fill_circle(on_screen(world(), place), 3, {purple}); };
  // A selected marker puts dots on the points it checks. With none selected, a marker that has
  // checks gets one dot on itself.
  if (selected) {
    for (const auto& checked : points_to_check) dot(checked->pos);
  } else if (!points_to_check.empty() &&
             std::ranges::none_of(world().all<obj_road_point>(), &obj_road_point::selected)) {
    dot(pos);
  }
}

}  // namespace wf::hub
