/*
 * Runs each car as a small state machine: `on_step` drives it, counts a press, keeps it under the
 * finger or glides it down. On the road the `Motorist` decides the moves, and `answer` turns what
 * it reports into a respawn, a visit to a service or just a new pose. A press that lasts leads to
 * `pick_up`. After that `on_release` goes through `drop` and `land`, which find a point and set
 * the driver down there, unless the building site takes the car. The driver's positions are on the
 * map, the car's own pose is in the room.
 */
#include "hub/traffic/car.hpp"

#include "hub/map/camera.hpp"
#include "hub/map/map_button.hpp"
#include "hub/map/map_space.hpp"
#include "hub/progress.hpp"
#include "hub/traffic/car_picture.hpp"
#include "hub/transit/level_crossing.hpp"
#include "hub/zones/drop_zones.hpp"
#include "hub/zones/service_visits.hpp"

namespace wf::hub {
namespace {

constexpr int cars_in_town = 50;
constexpr int long_press_frames = 5;
constexpr double landing_step = 0.1;
constexpr double drawn_reach = 100;  // of a car with its halo and its horn

// The frames of the halo.
constexpr int empty_ring = 0;
constexpr int full_ring = 1;
constexpr int carried_glow = 2;

/// How fast the map scrolls under a car that is carried that far from the middle of the screen (1 is the edge).
double edge_scroll(double off_centre) { return std::max(std::abs(off_centre) - 0.9, 0.0) * sign(off_centre) * 200; }

}  // namespace

// The other methods use `driver` without a test, so it must be made before any of them runs.
void obj_main_menu_car::on_create() { driver.emplace(roads(), random()); }

void obj_main_menu_car::on_destroy() {
  driver->leave_road();
  if (doing == State::carried) show_drop_zones(world(), false);
  if (in_hand()) tell_camera(false);
}

void obj_main_menu_car::change_to(State next) {
  // Going from pressed to carried tells the camera nothing, since the car is in hand in both
  // states.
  const bool was_in_hand = in_hand();
  doing = next;
  if (in_hand() != was_in_hand) tell_camera(in_hand());
}

void obj_main_menu_car::tell_camera(bool held) {
  if (auto camera = world().find<obj_main_menu_camera>()) camera->hold_car(held);
}

// Driving.

void obj_main_menu_car::become(VehicleType type) {
  vehicle = type;
  figure = car_model(world(), type);
}

void obj_main_menu_car::respawn() {
  become(random().pick(vehicles::all));
  driver->place_on_spawn_point();
  answer(driver->arrive());
}

void obj_main_menu_car::resume(const SavedCar& saved) {
  become(saved.type);
  driver->resume(saved.trip);
  answer(driver->arrive());
}

void obj_main_menu_car::put_on(PointId point, VehicleType type) {
  resume({type, {.pnt = point, .move_list = {point}, .marked_points = {point}}});
}

void obj_main_menu_car::answer(Motorist::Arrival arrival) {
  // `respawn` calls `answer` again with the arrival at the spawn point, and that call sets the
  // pose.
  if (arrival == Motorist::Arrival::left_town) return respawn();
  if (arrival == Motorist::Arrival::entered_service) enter_service(world(), role().service, vehicle);
  stand(pose_on_road());
}

Pose obj_main_menu_car::pose_on_road() const {
  Pose on_road = driver->pose();
  on_road.pos = to_room(world(), on_road.pos);
  return on_road;
}

void obj_main_menu_car::stand(const Pose& in_room) {
  pose = in_room;
  pos = pose.pos;
  depth = wanted_depth();
  mask = Mask::box(car_mask(pose.heading));
}

// A pressed or landing car has the carried depth too, not only one that is being carried.
double obj_main_menu_car::wanted_depth() const { return doing == State::driving ? driver->depth() : carried_depth; }

void obj_main_menu_car::on_step() {
  switch (doing) {
    case State::driving: answer(driver->drive()); break;
    case State::pressed: keep_pressing(); break;
    case State::carried: follow_finger(); break;
    case State::landing: keep_landing(); break;
  }
  horn.step(world(), pos, kept_waiting());
}

bool obj_main_menu_car::kept_waiting() const {
  using enum Role::Kind;
  return role().kind == in_queue || role().kind == waiting || (role().kind == entering && driver->standing());
}

// Being picked up.

void obj_main_menu_car::on_press() {
  if (!car_in_hand(world())) begin_long_press();
}

void obj_main_menu_car::begin_long_press() {
  if (doing != State::driving || gates_showing(world())) return;
  change_to(State::pressed);
  l_pr_cntr = 0;
  pressed_at = mt_mouse;
  grip = pos - mt_mouse;
}

void obj_main_menu_car::end_long_press() {
  if (doing == State::pressed) change_to(State::driving);
}

bool obj_main_menu_car::slips_from_finger() const { return !within_tap(pressed_at, mt_mouse); }

void obj_main_menu_car::keep_pressing() {
  // Five steps take the count from 0 to 5, and the sixth picks the car up, unless the finger slips
  // first.
  if (l_pr_cntr == long_press_frames) return pick_up();
  ++l_pr_cntr;
  if (slips_from_finger()) end_long_press();
  // `stand` is not called during a press, so the depth is set here. After a slip it is the driving
  // depth again.
  depth = wanted_depth();
}

void obj_main_menu_car::pick_up() {
  change_to(State::carried);
  driver->lift();
  camera(world()).let_go();
  show_drop_zones(world(), true);
}

void obj_main_menu_car::on_begin_step() {
  if (doing != State::carried) return;
  const Vec2 off_centre = (mt_mouse - world().camera.centre()) / (world().camera.size() / 2);
  // The offset is 0 in the middle and 1 at the edge. At 0.95 the pulse is 0.05 * 200 = 10, and up
  // to 0.9 it is 0.
  camera(world()).scroll_pulse = {edge_scroll(off_centre.x), edge_scroll(off_centre.y)};
}

void obj_main_menu_car::follow_finger() {
  pose.pos = mt_mouse + grip;
  pose.pos.x = std::clamp(pose.pos.x, world().camera.left, world().camera.right);
  stand(pose);
}

// Being set down.

void obj_main_menu_car::on_release() {
  // A press too short to lift the car ends here as driving, and the next line then leaves it on
  // its way.
  end_long_press();
  if (doing != State::carried) return;
  show_drop_zones(world(), false);
  drop(mt_mouse);
}

void obj_main_menu_car::drop(Vec2 place) {
  const auto zone = get_building_zone(world(), place);
  // Where a service's zone and the building site both hold the finger, the service wins.
  if (!zone && building_site_zone.contains(to_map(world(), place)) && site_wants(world(), vehicle)) {
    return enter_building_site(world(), vehicle);
  }
  const auto entrance = zone ? roads().open_entrance(*zone) : std::nullopt;
  // A child who has found this out needs no lesson in it.
  if (entrance && user_data(world()).get(keys::car_drag_tutor) == 0) user_data(world()).store(keys::car_drag_tutor, 1);
  land(entrance, place);
}

void obj_main_menu_car::land(std::optional<PointId> entrance, Vec2 place) {
  const auto point = entrance ? entrance : roads().drop_point(to_map(world(), place), crossing_open(world()));
  // The state must change before `respawn`: a car still marked as carried would go on following
  // the finger.
  change_to(point ? State::landing : State::driving);
  if (!point) return respawn();
  driver->set_down(*point);
  let_go_at = pose;
  move_to_point_cntr = 1;
}

void obj_main_menu_car::keep_landing() {
  move_to_point_cntr = approach(move_to_point_cntr, 0, landing_step);
  // The counter falls from 1 to 0. At 0.7 the car has covered 0.3 of the way from where it was let
  // go.
  if (move_to_point_cntr > 0) return stand(between(let_go_at, pose_on_road(), 1 - move_to_point_cntr));
  change_to(State::driving);
  // The arrival is answered only after the glide, so a car dropped on a service does not enter it
  // in mid-air.
  answer(driver->arrive());
}

// Drawing.

void obj_main_menu_car::on_draw(Canvas& canvas) {
  if (!world().camera.grown(drawn_reach).contains(pos)) return;
  Pose hopping = pose;
  // Only the drawn copy hops. `pos` and the mask stay on the ground.
  hopping.pos.y -= horn.hop();
  draw_car(canvas, figure, hopping, alpha);
  horn.draw(world(), canvas, hopping);
  if (in_hand()) draw_halo(canvas);
}

void obj_main_menu_car::draw_halo(Canvas& canvas) const {
  const Sprite halo = builtin("spr_car_oreol");
  const Vec2 centre = box().centre();
  if (doing == State::carried) return canvas.draw(halo, centre, {.frame = carried_glow});
  canvas.draw(halo, centre, {.frame = empty_ring});
  // With 3 of 5 steps counted, the angle is 360 * 3 / 5 = 216 degrees.
  const double closed = 360.0 * l_pr_cntr / long_press_frames;
  const auto sector =
      canvas.shader("shd_sectorCutOut", {{"v_center", centre}, {"f_start_ang", 3}, {"f_shift_ang", closed}});
  canvas.draw(halo, centre, {.frame = full_ring});
}

// All the cars.

bool car_in_hand(World& world) {
  return std::ranges::any_of(world.all<obj_main_menu_car>(), &obj_main_menu_car::in_hand);
}

Ref<obj_main_menu_car> get_car_in_queue(World& world, Service service) {
  for (auto& car : world.all<obj_main_menu_car>()) {
    if (car.role().is(Role::Kind::waiting, service)) return &car;
  }
  return {};
}

void fill_with_cars(World& world) {
  // `respawn` puts a car on a spawn point, so a map without one gets no cars.
  if (world.state<Town>().roads.spawn_points.empty()) return;
  // Resumed cars count towards the total: with 20 of them, 30 are added.
  for (int cars = world.count<obj_main_menu_car>(); cars < cars_in_town; ++cars) {
    world.create<obj_main_menu_car>()->respawn();
  }
}

}  // namespace wf::hub
