/*
 * Lets a developer rearrange the town's road points and decor on the map and write them back to
 * the project's files. Creation reads the files and builds markers and decor pieces, which are
 * then the working copy: keys, wheel and drags change them directly, while Town keeps its own data
 * until save replaces it. Selected road points are listed in sel_point and flagged as well, so
 * that list should change through select; selected decor is known by its flag alone. Working
 * positions are room coordinates, and records are made relative to an origin.
 */
#include "hub/dev/editor.hpp"

#include <fmt/core.h>

#include <array>

#include "core/helpers/log.hpp"
#include "core/helpers/values.hpp"
#include "hub/dev/hub_keys.hpp"
#include "hub/dev/road_editing.hpp"
#include "hub/dev/test_traffic.hpp"
#include "hub/map/ground.hpp"
#include "hub/map/map_space.hpp"
#include "hub/town/town.hpp"
#include "hub/traffic/car_picture.hpp"
#include "hub/zones/drop_zones.hpp"

namespace wf::hub {
namespace {

constexpr double zoom_step = 0.1;
constexpr double widest_zoom = 3;
constexpr double wheel_pan = 50;
// This is offered as the default in the prompts, so getting it back means that no value was
// entered.
constexpr std::string_view no_answer = "-4";

Rect spanned(Vec2 a, Vec2 b) { return Rect::holding(std::array{a, b}); }

void draw_area(Canvas& canvas, const Rect& area, double alpha) {
  canvas.fill(area, {colours::white, alpha});
  canvas.outline(area, {editor_colours::dark_green});
}

// A missing project folder and a failed write both end as BadMapFile, so the single handler in
// save reports either.
void write_source(World& world, std::string_view file, const std::string& text) {
  WritableFolder* project = world.platform().project;
  const WriteResult written =
      project ? project->write(source_of(file), text) : WriteResult{"there is no project folder"};
  if (!written) throw BadMapFile(fmt::format("{}: {}", file, written.error));
}

}  // namespace

void obj_new_menu_editor_ctrl::on_create() {
  mt_global = true;
  track_back_key = true;
  Town& town = world().state<Town>();
  town.read_files(world());

  lay_ground(world());
  number(make_markers(world(), town.roads.points(), to_room(world(), {})));
  for (const Decor& piece : town.menu_arr_elements) {
    create<obj_new_menu_element>(to_room(world(), piece.pos), piece.depth, piece.type)->mt_enable = false;
  }
  create<obj_new_menu_rail_barrier>(to_room(world(), LevelCrossing::place), LevelCrossing::usual_depth);
  create<obj_test_car>(ref_centre, carried_depth);
}

void obj_new_menu_editor_ctrl::on_key(Key key) {
  // Each piece has its own flag reversed, so pieces that differ before the key is pressed still
  // differ after it.
  const auto flip_decor = [this](auto flag) {
    for (auto& piece : world().all<obj_new_menu_element>()) piece.*flag = !(piece.*flag);
  };
  switch (key) {
    case Key::mouse_middle: panning_by = cursor(); break;
    case Key::wheel_up: turn_wheel(-1); break;
    case Key::wheel_down: turn_wheel(1); break;
    case Key::left: nudge({-1, 0}); break;
    case Key::right: nudge({1, 0}); break;
    case Key::up: nudge({0, -1}); break;
    case Key::down: nudge({0, 1}); break;
    case Key::del: remove_selected(); break;
    case Key::a: create<obj_road_point>(cursor()); break;
    // A new piece takes its depth from its height on the map: at y 300 it gets -3000.
    case Key::t: create<obj_new_menu_element>(cursor(), std::round(-10 * cursor().y))->select(); break;
    case Key::b:
      for (const auto& point : sel_point) point->avail = !point->avail;
      break;
    case Key::e: ask_for_tag(); break;
    case Key::m: ask_for_depth(); break;
    case Key::o: subdivide_links(world()); break;
    case Key::c: copy(); break;
    case Key::v: paste(); break;
    case Key::i: flip_decor(&mtObj::mt_enable); break;
    case Key::u: flip_decor(&Instance::visible); break;
    case Key::l: add_test_car(); break;
    case Key::s: save(); break;
    default: break;
  }
}

// Selecting.

Ref<obj_new_menu_element> obj_new_menu_editor_ctrl::sel_element() const {
  for (auto& piece : world().all<obj_new_menu_element>()) {
    if (piece.selected) return &piece;
  }
  return {};
}

void obj_new_menu_editor_ctrl::select(Markers points) {
  // The old flags are cleared before the new ones are set, so a point in both lists ends up
  // selected.
  for (const auto& point : sel_point) point->selected = false;
  sel_point = std::move(points);
  for (const auto& point : sel_point) point->selected = true;
}

void obj_new_menu_editor_ctrl::on_global_press() {
  selecting_from = mt_mouse;
  const auto under_cursor = [this](const Instance& piece) { return piece.box_contains(mt_mouse); };
  const auto piece = sel_element();
  // Pressing on empty ground drops the decor selection. With a piece under the cursor it stays,
  // and that piece's own press handler may move it.
  if (piece && std::ranges::none_of(world().all<obj_new_menu_element>(), under_cursor)) piece->selected = false;
}

void obj_new_menu_editor_ctrl::on_release() {
  if (!selecting_from) return;
  // Taking the start point out of selecting_from ends the drag, so on_draw_end stops drawing the
  // frame.
  const Rect area = spanned(*std::exchange(selecting_from, {}), mt_mouse);
  Markers caught = all_markers(world());
  std::erase_if(caught, [&](const auto& point) { return !point->box().overlaps(area); });
  // Control adds to the selection without duplicates: with A and B selected, a frame around B and
  // C leaves C in caught, and the result is A, B, C. A frame that catches nothing clears the
  // selection, with Control or without.
  if (held(Key::control) && !caught.empty()) {
    std::erase_if(caught, [](const auto& point) { return point->selected; });
    caught.insert(caught.begin(), sel_point.begin(), sel_point.end());
  }
  select(std::move(caught));
}

// The view.

void obj_new_menu_editor_ctrl::on_step() {
  if (!held(Key::mouse_middle)) panning_by.reset();
  if (!panning_by) return;
  // panning_by is the room point that was grabbed, and the camera moves to bring it back under the
  // cursor. Grabbed at x 500 with the cursor now at 480, the view moves 20 to the right.
  const Vec2 slip = *panning_by - cursor();
  world().camera = world().camera.moved({std::round(slip.x), std::round(slip.y)});
}

void obj_new_menu_editor_ctrl::turn_wheel(int notch) {
  if (held(Key::control)) return zoom(notch);
  // The wheel edits points only when some are selected and G, N or D is held; otherwise it pans.
  // Control has been dealt with above, so it zooms whatever else is held.
  if (sel_point.empty() || !(held(Key::g) || held(Key::n) || held(Key::d))) {
    // Scaling by the zoom keeps the pan the same on screen: at cam_scale 2 a notch moves 100 room
    // units, which are 50 screen units.
    const double pan = notch * wheel_pan * cam_scale;
    world().camera = world().camera.moved(held(Key::shift) ? Vec2{pan, 0} : Vec2{0, pan});
    return;
  }
  for (const auto& point : sel_point) {
    if (held(Key::g)) {
      point->targ_angle += notch;
    } else if (held(Key::n)) {
      point->img_angle += notch;
    } else {
      point->depth_inc += notch * (held(Key::shift) ? 1 : 10);
    }
  }
}

void obj_new_menu_editor_ctrl::zoom(int notch) {
  Rect& sight = world().camera;
  // The cursor's share of the view must be taken before the size changes, for it keeps the point
  // under the cursor still. With a screen 1000 wide, a view from 0 at scale 1 and the cursor at
  // 250, the share is 0.25; at scale 1.1 the view is 1100 wide and starts at -25, which leaves 250
  // a quarter of the way across.
  const Vec2 share = (cursor() - sight.top_left()) / sight.size();
  // zoom_step is also the lower limit, which keeps the view's size above zero.
  cam_scale = std::clamp(cam_scale + notch * zoom_step, zoom_step, widest_zoom);
  const Vec2 size = screen().size() * cam_scale;
  sight = Rect::at(cursor() - share * size, size);
}

void obj_new_menu_editor_ctrl::on_draw_end(Canvas& canvas) {
  if (selecting_from) draw_area(canvas, spanned(*selecting_from, cursor()), 0.5);
  if (held(Key::z)) draw_area(canvas, building_site_zone.moved(to_room(world(), {})), 1);
}

void obj_new_menu_editor_ctrl::on_draw_gui(Canvas& canvas) { draw_cursor_position(world(), canvas); }

// Changing what is selected.

void obj_new_menu_editor_ctrl::nudge(Vec2 way) {
  const Vec2 step = way * (held(Key::control) ? 10 : 1);
  for (const auto& point : sel_point) point->pos += step;
  const auto piece = sel_element();
  if (!piece) return;
  // With Shift the arrows change the piece instead of moving it: left and right step through the
  // palette by one, up and down alter the depth by 1, or by 10 with Control. Selected points move
  // in either case.
  if (held(Key::shift)) {
    piece->step_type(round_to_int(way.x));
    piece->depth += step.y;
  } else {
    piece->pos += step;
  }
}

void obj_new_menu_editor_ctrl::remove_selected() {
  sel_element().destroy();
  // The list is emptied as its points are destroyed, so sel_point keeps no references to them.
  for (const auto& point : std::exchange(sel_point, {})) point.destroy();
}

void obj_new_menu_editor_ctrl::ask_for_tag() {
  if (sel_point.empty()) return;
  const auto answer = world().platform().device.prompt("Spec ID", no_answer);
  // One answer goes to the whole selection, and leaving the default in place gives the points an
  // empty tag.
  for (const auto& point : sel_point) point->spec_id = answer == no_answer ? Tag{} : Tag{answer};
}

void obj_new_menu_editor_ctrl::ask_for_depth() {
  if (sel_point.empty()) return;
  const auto answer = world().platform().device.prompt("depth", no_answer);
  if (!answer || answer->empty() || answer == no_answer) return;
  // The answer is an absolute depth, while depth_inc is the difference from -10 times y. For -5000
  // at y 480 it becomes -5000 + 4800 = -200, so points at different heights get different
  // increments.
  for (const auto& point : sel_point) point->depth_inc = std::round(safe_real(*answer) + 10 * point->pos.y);
}

void obj_new_menu_editor_ctrl::copy() {
  if (!held(Key::control) || sel_point.empty()) return;
  // Records are taken relative to the cursor and paste lays them out from the cursor again, so the
  // group keeps its shape and its offset from the pointer.
  copied_point = records_of(sel_point, cursor());
  // Only the copies are unlocked; the points they came from keep their state.
  for (RoadPoint& point : copied_point) point.locked = false;
  sd(world(), "COPIED");
}

void obj_new_menu_editor_ctrl::paste() {
  if (!held(Key::control)) return sd(world(), "ГДЕ КОНТРОЛЛ????");
  if (copied_point.empty()) return sd(world(), "ТОЧЕК НЕТ!");
  // The new markers become the selection, ready to be nudged into place, and copied_point remains
  // for another paste.
  select(make_markers(world(), copied_point, cursor()));
  sd(world(), "PASTED");
}

void obj_new_menu_editor_ctrl::add_test_car() {
  // The test looks at the roads that Town holds, not at the markers, so spawn points edited since
  // the last save do not count yet.
  if (!world().state<Town>().roads.spawn_points.empty()) create<obj_new_menu_test_car>();
}

void obj_new_menu_editor_ctrl::save() {
  const Markers markers = all_markers(world());
  // Without any markers nothing is written, decor included.
  if (markers.empty()) return;
  Town& town = world().state<Town>();
  try {
    const std::string text = points_text(records_of(markers, to_room(world(), {})));
    auto points = parse_points(text);  // a file that the town would refuse is never written
    write_source(world(), points_file, text);
    number(markers);
    // Test cars are removed before the roads are replaced under them.
    world().destroy_all<obj_new_menu_test_car>();
    town.replace_points(std::move(points));

    std::vector<Decor> decor;
    for (const auto& piece : world().all<obj_new_menu_element>()) decor.push_back(piece.record());
    // An empty list leaves both the elements file and the town's decor as they were.
    if (!decor.empty()) {
      write_source(world(), elements_file, decor_text(decor));
      town.menu_arr_elements = std::move(decor);
    }
    world().platform().device.toast(fmt::format("Saved {} road points", markers.size()));
  } catch (const BadMapFile& fault) {
    sd(world(), fault.what());
    world().platform().device.toast(fmt::format("Not saved: {}", fault.what()));
  }
}

}  // namespace wf::hub
