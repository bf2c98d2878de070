/*
 * Picks the tutorial step that is due when the town is created and leads the child through it. A
 * step shows the start of the map, lays a touch block over everything, lifts its one target in
 * front of that block and starts the timer for the hand. The stage itself is moved on elsewhere,
 * when the child has done what was asked. A second timer, independent of the steps, keeps inviting
 * the child to the green house.
 */
#include "hub/tutorial/tutorial.hpp"

#include "core/touch/screen_locker.hpp"
#include "hub/coins/area_locker.hpp"
#include "hub/coins/purse.hpp"
#include "hub/map/camera.hpp"
#include "hub/traffic/car.hpp"
#include "hub/tutorial/drag_lesson.hpp"
#include "hub/tutorial/hand.hpp"
#include "hub/zones/zone_labels.hpp"

namespace wf::hub {
namespace {

constexpr Vec2 above_label_foot{0, -90};
constexpr double step_to_the_right = 400;
constexpr int retry_frames = 5;

// The step needs a padlock to tap and enough coins for the first price; otherwise no block is laid
// and the town stays free to play in.
bool can_buy_first_area(World& world) {
  return world.exists<obj_main_menu_locker>() && !area_open(world, 1) && stored_coins(world) >= unlock_prices.front();
}

}  // namespace

// The stages are compared by their order, so both steps that send a car in must come before
// buy_area.
bool tutorial_clears_traffic(World& world) {
  return tutor_stage(world) < TutorStage::buy_area || drag_lesson_due(world);
}

// The block is invisible. Whatever is given the returned depth lies 11 in front of it, so it must
// be assigned to the target after the block is made.
double block_touches(World& world) {
  const auto block = world.create<obj_screen_locker>();
  block->visible = false;
  return block->depth - 11;
}

void obj_main_menu_tutorial::on_create() {
  const Roads& roads = world().state<Town>().roads;
  // With no roads no car can come, and the step would block the town for ever.
  const TutorStage stage = roads.points().empty() ? TutorStage::done : tutor_stage(world());
  if (stage == TutorStage::tap_service) {
    teach_service(Service::service, roads.menu_tutor_points, 1);
  } else if (stage == TutorStage::tap_gas) {
    const auto point = roads.menu_tutor_gas_point;
    teach_service(Service::gas, point ? std::vector{*point} : std::vector<PointId>{}, 1.5);
  } else if (stage == TutorStage::buy_area && can_buy_first_area(world())) {
    teach_buying();
  }
  // Entering the building site sets this key, so the invitation is not started again in later
  // visits to the town.
  if (user_data(world()).get(keys::green_house_tutor) == 0) green_house_hint.start(seconds(1));
}

void obj_main_menu_tutorial::teach_service(Service service, const std::vector<PointId>& car_points, double hand_delay) {
  camera(world()).show_start();
  target = label_of(world(), service);
  target->depth = block_touches(world());
  for (const PointId point : car_points) create<obj_main_menu_car>()->put_on(point, random().pick(vehicles::all));
  hand.start(seconds(hand_delay));
}

void obj_main_menu_tutorial::teach_buying() {
  camera(world()).show_start(step_to_the_right);
  target = world().find<obj_main_menu_locker>();
  target->depth = block_touches(world());
  hand.start(seconds(1.5));
}

void obj_main_menu_tutorial::show_hand() {
  if (!target) return;
  // A service label stays hidden until a car waits in its queue, so the hand looks again every 5
  // frames rather than point at nothing.
  if (!target->visible) return hand.start(retry_frames);
  if (tutor_stage(world()) != TutorStage::tap_service) {
    camera(world()).glide_to(world().camera.top_left() + Vec2{step_to_the_right, 0});
  }
  const auto padlock = target.as<obj_main_menu_locker>();
  // A target that is not a padlock is a service label, and the hand points 90 above its position.
  // A padlock that is already pressed needs no hand.
  if (!padlock) return show_endless_taps(world(), target->pos + above_label_foot);
  if (!padlock->press) show_endless_taps(world(), padlock->pos);
}

void obj_main_menu_tutorial::hint_at_green_house() {
  const bool due =
      tutor_stage(world()) == TutorStage::done && area_open(world(), building_site_stage) && !dialog_open(world());
  if (due) show_one_tap(world(), world().find<obj_main_menu_site_label>()->face());
  // After a hint the next one comes in 8 seconds; when it was not due, the conditions are looked
  // at again in one.
  green_house_hint.start(seconds(due ? 8 : 1));
}

}  // namespace wf::hub
