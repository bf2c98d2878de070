/*
 * Makes the labels over the services and the building site and acts on their taps. A service label
 * looks each step for a car in its queue, shows or hides itself accordingly, and on a tap calls
 * that car in and fades away for good. The site label depends only on whether its area is open,
 * and leads straight to the building site. While a label hands out a reward it takes no taps and
 * its visibility is not recalculated.
 */
#include "hub/zones/zone_labels.hpp"

#include "core/touch/screen_locker.hpp"
#include "hub/coins/purse.hpp"
#include "hub/labels/colours.hpp"
#include "hub/map/camera.hpp"
#include "hub/map/map_space.hpp"
#include "hub/traffic/car.hpp"
#include "hub/tutorial/hand.hpp"
#include "hub/zones/service_visits.hpp"

namespace wf::hub {
namespace {

constexpr double bounce_step = 0.1;
constexpr double fade_step = 0.1;
constexpr int green_house_reward = 15;

struct Sign {
  Service service;
  Vec2 pos;
  double depth;
};
// The first two lie 2 in front of the foremost layer of their buildings, as -3532 is to -3530, so
// the door does not cover them.
constexpr Sign signs[]{
    {Service::service, {765, 280}, -3532},
    {Service::repair, {2860, 140}, -2102},
    {Service::gas, {1105, 420}, -5002},
    {Service::wash, {3965, 288}, -3712},
};
constexpr Vec2 site_pos{1500, 505};
constexpr double site_depth = -5022;

std::string_view subject_of(RoomId game) {
  if (game == rm_puzzle) return "puzzle";
  if (game == rm_g5_repair) return "repair";
  return game == rm_wash ? "wash" : "gas_station";
}

}  // namespace

void obj_main_menu_zone_label::on_tap() {
  bounce("snd_menu_event_icon", bounce_step);
  // The child has found the thing to tap, so a hand that still points at it is no longer needed.
  fade_out_hands(world());
}

// The services.

obj_main_menu_service_label::obj_main_menu_service_label(Service type, std::string_view subject)
    : obj_main_menu_zone_label(subject, label_colours::indigo, reward_of(type)), type(type) {
  visible = false;
}

// A car that has been called still counts, so the label does not vanish as soon as the car leaves
// the queue.
bool obj_main_menu_service_label::has_customer() const {
  return std::ranges::any_of(world().all<obj_main_menu_car>(), [this](const obj_main_menu_car& car) {
    return car.role().is(Role::Kind::waiting, type) || car.role().is(Role::Kind::called, type);
  });
}

void obj_main_menu_service_label::on_step() {
  // From full alpha the fade takes 10 frames. Returning early keeps the visibility check below
  // from hiding the label in the middle of it.
  if (destroying) {
    alpha = approach(alpha, 0, fade_step);
    if (alpha == 0) destroy();
    return;
  }
  if (!rewarding()) {
    // The old value is kept to notice the change, so the sound plays when the label appears and
    // not in every frame it is shown.
    const bool was_visible = std::exchange(visible, area_open(world(), unlock_stage_of(type)) && has_customer());
    if (visible && !was_visible) snd("snd_menu_new_event_icon");
  }
  Label::on_step();
}

void obj_main_menu_service_label::on_action() {
  const auto car = get_car_in_queue(world(), type);
  // The queue may have emptied since the label was last updated, and a tap during a camera glide
  // is ignored too.
  if (!visible || !car || camera(world()).gliding()) return;
  for (auto& other : world().all<obj_main_menu_car>()) other.end_long_press();
  // The invisible locker stops further touches while the car drives in, and it is created only
  // after the checks above, so a refused tap does not block the town.
  create<obj_screen_locker>()->visible = false;
  car->call_in();
  destroying = true;
}

void obj_main_menu_service_label::on_reward_end() {
  visible = false;
  col = label_colours::indigo;
}

// The building site.

obj_main_menu_site_label::obj_main_menu_site_label()
    : obj_main_menu_zone_label("green_house", label_colours::red, green_house_reward) {
  fades_with_reward = false;
}

void obj_main_menu_site_label::on_create() {
  Label::on_create();
  visible = area_open(world(), building_site_stage);
  // The flag is cleared as it is read, so the reward for the finished house is started once and
  // not at each return to town.
  const bool just_finished = std::exchange(world().state<TownVisit>().green_house_reward_coins, false);
  if (!just_finished && !green_house_finished(world())) return;
  shows_badge = false;
  spr_pointer = {};
  // The label keeps its red while it hands out the reward; it is green from the next time it is
  // created.
  if (just_finished) return start_reward();
  col = label_colours::green;
}

void obj_main_menu_site_label::on_step() {
  if (!rewarding()) visible = area_open(world(), building_site_stage);
  Label::on_step();
}

// With no car the visit is entered as a tap.
void obj_main_menu_site_label::on_action() { enter_building_site(world(), {}); }

void make_zone_labels(World& world) {
  for (const auto& [service, place, depth] : signs) {
    world.create<obj_main_menu_service_label>(to_room(world, place), depth, service,
                                              subject_of(game_of(world, service)));
  }
  world.create<obj_main_menu_site_label>(to_room(world, site_pos), site_depth);
}

// The result can be empty, as a tapped label destroys itself after fading.
Ref<obj_main_menu_service_label> label_of(World& world, Service service) {
  for (auto& label : world.all<obj_main_menu_service_label>()) {
    if (label.type == service) return &label;
  }
  return {};
}

}  // namespace wf::hub
