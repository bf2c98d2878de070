/*
 * Moves the view over the map by wheel, pinch, drag, coasting and glide, tried in that order in
 * each step. The view is world().camera and its zoom is menu_zoom_size, where a larger zoom shows
 * more of the map; the two have to change together. Moves end in show, which keeps the view on the
 * map. A drag only sets scroll_pulse, and coast applies it, so a released map runs on with the
 * same velocity.
 */
#include "hub/map/camera.hpp"

#include "core/touch/screen_locker.hpp"
#include "hub/map/map_button.hpp"
#include "hub/map/map_space.hpp"
#include "hub/progress.hpp"

namespace wf::hub {
namespace {

constexpr double zoom_min = 0.5;
constexpr double wheel_notch = 0.05;
constexpr double fastest_fling = 80;  // px a frame
constexpr double friction = 3;
constexpr double glide_step = 0.03;

/// The view as the child left it, in map coordinates.
struct KeptView {
  std::optional<Vec2> menu_cam_pos;
};

Vec2 rounded(Vec2 v) { return {std::round(v.x), std::round(v.y)}; }
// Slow at both ends: a share of 0.25 becomes about 0.16, 0.5 stays 0.5, and 0 and 1 stay put.
double eased(double share) { return share * share * (3 - 2 * share); }

// Takes 3 off the speed and stops it once less than 3 is left: 10 becomes 7, then 4, then 0.
// Without that cut-off the last steps would creep.
double slowed(double speed) {
  const double rest = std::abs(speed) - friction;
  return rest < friction ? 0 : rest * sign(speed);
}

}  // namespace

void obj_main_menu_camera::on_create() {
  mt_global = true;
  const auto kept = world().state<KeptView>().menu_cam_pos;
  if (!kept) return;
  double& zoom = menu_zoom_size(world());
  // The screen's height may differ from that of the last visit, and a view taller than the map
  // could not be kept on it.
  zoom = std::min(zoom, map_area.height() / screen().game_height);
  show(rounded(to_room(world(), *kept)), screen().size() * zoom);
}

void obj_main_menu_camera::on_room_end() { world().state<KeptView>().menu_cam_pos = to_map(world(), corner()); }

// Placing the view.

Vec2 obj_main_menu_camera::kept_on_map(Vec2 wanted_corner, Vec2 size) const {
  // The corner may lie anywhere in the map less the size of the view: on a map 5000 wide, a view
  // 1000 wide has its corner between 0 and 4000.
  const Rect map = map_area.moved(to_room(world(), {}));
  return Rect::at(map.top_left(), map.size() - size).nearest(wanted_corner);
}

void obj_main_menu_camera::show(Vec2 wanted_corner, Vec2 size) {
  world().camera = Rect::at(kept_on_map(wanted_corner, size), size);
}

void obj_main_menu_camera::show_start(double shift) {
  menu_zoom_size(world()) = 1;
  show(view().top_left() + Vec2{shift, 0}, screen().size());
}

void obj_main_menu_camera::zoom_to(double zoom) {
  zoom = std::clamp(zoom, zoom_min, map_area.height() / screen().game_height);
  menu_zoom_size(world()) = zoom;
  const Vec2 size = screen().size() * zoom;
  show(world().camera.centre() - size / 2, size);
}

void obj_main_menu_camera::glide_to(Vec2 wanted_corner, std::optional<double> zoom) {
  const double now = menu_zoom_size(world());
  // The goal is put within the map now, so that the easing ends where the view can really go.
  glide = Glide{corner(), kept_on_map(wanted_corner, world().camera.size()), now, zoom.value_or(now)};
}

void obj_main_menu_camera::step_glide() {
  if (!glide) return;
  // Read before the share is lowered, so the first step still stands at the start. At 0.03 a step
  // the glide takes 34 steps, and the last one sets the zoom to exactly its goal.
  const double left = eased(glide->left);
  glide->left -= glide_step;
  const bool over = glide->left <= 0;

  double& zoom = menu_zoom_size(world());
  if (glide->start_zoom != glide->finish_zoom) zoom = lerp(glide->finish_zoom, glide->start_zoom, over ? 0 : left);
  show(rounded(lerp(glide->finish, glide->start, left)), screen().size() * zoom);
  if (over) glide.reset();
}

// Following the child.

void obj_main_menu_camera::on_step() {
  // A tutorial's glide goes on behind the locker that stops everything else.
  if (tutor_stage(world()) != TutorStage::done || car_drag_tutorial_due(world())) step_glide();

  const Input& input = world().platform().input;
  if (!input.finger(0).held || !input.finger(1).held) pinch.reset();
  if (world().exists<obj_screen_locker>()) {
    scroll_pulse = {};
    return;
  }
  // A wheel or pinch that acts has the whole step to itself, and coasting and gliding wait.
  if (gates_showing(world()) || follow_wheel() || follow_pinch()) return;
  follow_finger();
  coast();
  step_glide();
}

bool obj_main_menu_camera::follow_wheel() {
  if (!world().desktop()) return false;
  const Input& input = world().platform().input;
  const int notches = int{input.pressed(Key::wheel_down)} - int{input.pressed(Key::wheel_up)};
  if (notches != 0) zoom_to(menu_zoom_size(world()) + notches * wheel_notch);
  return notches != 0;
}

bool obj_main_menu_camera::follow_pinch() {
  const Input& input = world().platform().input;
  if (!input.finger(0).held || !input.finger(1).held || car_held) return false;
  scroll_pulse = {};
  drag.reset();

  const double zoom = menu_zoom_size(world());
  const double spread = distance(world().touch_pos(0), world().touch_pos(1)) / zoom;  // as on the screen
  // Two fingers on one spot would make the division below fail, but they still count as a pinch.
  if (at_most(spread, 0)) return true;
  if (!pinch) pinch = Pinch{zoom, spread};
  // Fingers that start 200 apart at zoom 1 and spread to 400 give 1 * 200 / 400 = 0.5, so the map
  // looks twice as large.
  zoom_to(pinch->start_zoom * pinch->first_spread / spread);
  return true;
}

void obj_main_menu_camera::on_global_press() {
  if (drag || world().exists<obj_screen_locker>() || gates_showing(world())) return;
  const auto is_pressed = [this](const obj_btn& button) {
    // Map buttons let a drag begin on them; any other button under the finger keeps the press for
    // itself.
    return !dynamic_cast<const MapButton*>(&button) && button.hit_by(mt_mouse);
  };
  if (std::ranges::any_of(world().all<obj_btn>(), is_pressed)) return;
  drag = Drag{mt_mouse, corner()};
  glide.reset();
  scroll_pulse = {};
}

void obj_main_menu_camera::on_release() {
  if (!drag) return;
  drag.reset();
  // Limits the fling to 80 in each direction on each axis.
  scroll_pulse = Rect::around({}, both(2 * fastest_fling)).nearest(scroll_pulse);
}

void obj_main_menu_camera::follow_finger() {
  if (!drag) return;
  // The view moves by whole pixels, and what is left over waits for the next frame: rounding the finger itself would
  // let a finger that rests halfway between two pixels push the map a pixel in every frame.
  const Vec2 moved = drag->finger - mt_mouse;
  scroll_pulse = rounded(moved);
  // If the finger moved 10.4, the view takes 10 and 0.4 is carried over.
  drag->finger = mt_mouse + (moved - scroll_pulse);
  if (drag->is_moved || within_tap(corner(), drag->first_corner)) return;
  drag->is_moved = true;
  // A drag that has moved the view more than 5 on an axis is no tap, so the button under the
  // finger must not answer its release.
  for (MapButton& button : world().all<MapButton>()) button.forget_press();
}

void obj_main_menu_camera::coast() {
  if (scroll_pulse == Vec2{}) return;
  show(rounded(corner() + scroll_pulse), world().camera.size());
  // Touches are measured in the room, so they shift along with the view; without this the map's
  // own movement would look like the finger's.
  if (drag) drag->finger += scroll_pulse;
  scroll_pulse = {slowed(scroll_pulse.x), slowed(scroll_pulse.y)};
}

}  // namespace wf::hub
