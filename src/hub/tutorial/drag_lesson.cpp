/*
 * Teaches the drag with one car that stands in front of a touch block, while a timer sends out a
 * hand that carries a ghost of it to the goal. The field home holds the state of the lesson: as
 * long as it has a point, the lesson car's overrides apply, and once end_lesson() empties it they
 * fall back on the ordinary car. A press clears the hand and ghost away, and a drop either ends
 * the lesson or puts the car back and starts the timer again.
 */
#include "hub/tutorial/drag_lesson.hpp"

#include "core/touch/screen_locker.hpp"
#include "hub/map/camera.hpp"
#include "hub/map/map_space.hpp"
#include "hub/progress.hpp"
#include "hub/tutorial/hand.hpp"
#include "hub/tutorial/tutorial.hpp"
#include "hub/zones/drop_zones.hpp"

namespace wf::hub {
namespace {

constexpr double ghost_alpha = 0.7;
constexpr double close_zoom = 0.6;
// The view's corner, from that of the first screen.
constexpr Vec2 close_view{570, 50};
constexpr Vec2 view_afterwards{300, 0};

}  // namespace

// The lesson car dereferences this point unchecked when it is created, so it may only be made when
// this holds.
bool drag_lesson_due(World& world) {
  return car_drag_tutorial_due(world) && world.state<Town>().roads.menu_tutor_car_drag_point;
}

void obj_main_menu_ghost_car::haunt(const obj_main_menu_car& original) {
  mt_enable = false;
  alpha = ghost_alpha;
  // A smaller depth is nearer the front, so the ghost covers the car it copies.
  depth = original.depth - 1;
  put_on(original.motorist().prev_pnt(), original.type());
  stand_for_ever();
}

void obj_main_menu_ghost_car::drop(Vec2 place) { land(roads().open_entrance(Service::service), place); }

void obj_main_menu_lesson_car::on_create() {
  obj_main_menu_car::on_create();
  camera(world()).show_start();
  home = roads().menu_tutor_car_drag_point;
  depth = block_touches(world());
  put_on(*home, random().pick(vehicles::all));
  stand_for_ever();
  demonstration.start(seconds(1.5));
}

void obj_main_menu_lesson_car::demonstrate() {
  // In any other state the car is not ready to be copied, so the timer tries again a second later.
  if (state() != State::driving) return demonstration.start(seconds(1));
  if (menu_zoom_size(world()) > close_zoom) camera(world()).glide_to(view().top_left() + close_view, close_zoom);

  const auto ghost = create<obj_main_menu_ghost_car>();
  ghost->haunt(*this);
  const Vec2 goal = to_room(world(), destination);
  // The ghost follows the hand through the first three tasks, which name it as carried. It is
  // pressed after half a second, held for 15 frames, moved for a second, released a second after
  // that and destroyed one frame later.
  const std::vector<obj_main_menu_help::Task> tasks{
      {pos, true, seconds(0.5), {ghost.get(), &mtObj::send_press}, ghost},
      {pos, true, 15, {}, ghost},
      {goal, true, seconds(1), {}, ghost},
      {goal, false, seconds(1), {ghost.get(), &mtObj::send_release}},
      {goal, false, 1, {ghost.get(), &Instance::destroy}},
  };
  create<obj_main_menu_help>(pos, 0, tasks);
  demonstration.start(seconds(8));
}

void obj_main_menu_lesson_car::on_press() {
  if (!teaching()) return obj_main_menu_car::on_press();
  world().destroy_all<obj_main_menu_help>();
  world().destroy_all<obj_main_menu_ghost_car>();
  begin_long_press();
}

void obj_main_menu_lesson_car::drop(Vec2 place) {
  // Ending the lesson first empties home, so the same drop goes on to the ordinary car's drop
  // below and the car is handled there like any other.
  if (teaching() && get_building_zone(world(), place) == Service::service) end_lesson();
  if (!teaching()) return obj_main_menu_car::drop(place);
  land(home, place);
  stand_for_ever();
  demonstration.start(seconds(1));
}

void obj_main_menu_lesson_car::end_lesson() {
  home.reset();
  demonstration.stop();
  user_data(world()).store(keys::car_drag_tutor, 1);
  fill_with_cars(world());
  world().destroy_all<obj_screen_locker>();
  camera(world()).glide_to(view().top_left() + view_afterwards, 1);
}

}  // namespace wf::hub
