/*
 * Sets up the room, then steers its camera by finger, tour and timers. Creation makes the building
 * zone, the construction and the yard at once, while a short entry timer delays the back button,
 * the first camera place and the start of construction. Camera moves within the room go through
 * set_camera_x(), which needs right_border to be set. A screen locker, a showing gate or an
 * unfinished entry keeps the finger from scrolling.
 */
#include "games/greenhouse/site/site_control.hpp"

#include "core/progress/town.hpp"
#include "games/greenhouse/building/construction.hpp"
#include "games/greenhouse/profile/location.hpp"
#include "games/greenhouse/yard/carried.hpp"
#include "interface/buttons/common_buttons.hpp"

namespace wf::greenhouse {
namespace {

constexpr double site_depth = -1;
constexpr double button_depth = -15000;
constexpr double button_inset = 70;
constexpr int entry_frames = 5;
constexpr double tour_delay = 0.7;  // seconds
constexpr int tour_leg_frames = 100;
constexpr double least_scroll = 5;
constexpr int minutes_between_breaks = 3;

}  // namespace

bool obj_g4_control::car_entry() const { return world().state<TownVisit>().current_machine.has_value(); }

void obj_g4_control::set_camera_x(double x) {
  Rect& camera = world().camera;
  camera = Rect::at({std::clamp(x, left_border, right_border), camera.top}, screen().size());
}

void obj_g4_control::on_create() {
  depth = site_depth;
  mt_global = true;
  view_width = screen().game_width;
  right_border = site_size.x - view_width;
  build_scene_origin_x = (left_border + view_width) / 2;
  building_zone = create<obj_building_zone>({build_scene_origin_x, site_size.y / 2}, depth);
  // The zone has to exist first, since construction is placed at its position.
  construction = create<obj_construction>(building_zone->pos, depth, this);
  entry.start(entry_frames);
  minute.start(seconds(60));
  make_yard();
  plan_tour();
}

void obj_g4_control::make_yard() {
  if (load_location(world())) {
    check_for_update(world());
  } else {
    generate_location(world());
  }
  if (get_progress(world()) >= build_stages) remove_building_objects(world());
}

void obj_g4_control::finish_entry() {
  // The middle of what lies right of the building scene. With a view of 1000 and a room of 3000 it
  // is 2000, so the camera's left edge goes to 1500.
  const double interactive_scene_origin_x = (view_width + site_size.x) / 2;
  set_camera_x(car_entry() ? left_border : interactive_scene_origin_x - view_width / 2);
  btn_back = create<obj_btnBack>({view_width - button_inset, button_inset}, button_depth);
  is_loaded = true;
  construction->begin();
}

// The first visit shows the whole place: to the far end of the yard, and back to the bare plot.

void obj_g4_control::plan_tour() {
  if (saves().user_data.get(keys::green_house_first_enter) != 1) return;
  // Once building has begun the tour is given up for good, not postponed.
  if (get_progress(world()) > 0) {
    saves().user_data.store(keys::green_house_first_enter, 0);
    return;
  }
  tour.start(seconds(tour_delay));
  // Locked from now on, not from the first pan, so that no swipe can move the camera during the
  // delay.
  tour_locker = create<obj_screen_locker>();
  tour_locker->visible = false;
}

void obj_g4_control::start_tour() {
  saves().user_data.store(keys::green_house_first_enter, 0);
  pan_to(right_border, {this, [this] { pan_to(left_border, {this, [this] { tour_locker.destroy(); }}); }});
}

void obj_g4_control::pan_to(double x, Callback on_arrival) {
  tween(world(), world().camera.left, x, tour_leg_frames * world().frame_time(), easeSmooth,
        {this, &obj_g4_control::set_camera_x}, std::move(on_arrival));
}

void obj_g4_control::on_global_press() {
  if (is_scroll || world().exists<obj_screen_locker>() || gates_showing(world())) return;
  is_scroll = true;
  scrolling_finger = mt_globalDevId;
  mdx = mt_mouse.x - world().camera.left;
}

void obj_g4_control::on_step() {
  if (is_loaded && is_scroll) follow_finger();
}

void obj_g4_control::follow_finger() {
  const double finger_x = mt_mouse.x - world().camera.left;
  // A second finger takes over where it lands, without a jump.
  if (std::exchange(scrolling_finger, mt_globalDevId) != mt_globalDevId) mdx = finger_x;
  // mdx stays as it was for a small move, so slow movements add up until they reach 5 pixels.
  if (std::abs(mdx - finger_x) < least_scroll) return;
  // The camera moves against the finger: from 400 to 380 on the screen, it goes 20 to the right.
  set_camera_x(world().camera.left + std::exchange(mdx, finger_x) - finger_x);
}

void obj_g4_control::on_end_step() {
  // The button lives in room coordinates, so it is moved with the camera after the steps to keep
  // its place on the screen.
  if (btn_back) btn_back->pos.x = world().camera.left + btn_back->start_pos().x;
}

void obj_g4_control::count_minute() {
  minute.start(seconds(60));
  // The count goes up even with the breaks switched off, because it is evaluated first. Breaks
  // fall on minutes 3, 6, 9 and so on.
  if (++time_in_location % minutes_between_breaks != 0 || !switches().ad) return;
  for (obj_interactive_drag& item : world().all<obj_interactive_drag>()) item.slip_from_hand();
  is_scroll = false;
  take_gate_break(world());
}

}  // namespace wf::greenhouse
