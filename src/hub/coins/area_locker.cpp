/*
 * Sells the closed areas of the map one after another, from a single padlock that moves along
 * their borders. On creation the covers are built for the areas still closed, and offer places the
 * padlock at the first of them. A tap stores the next stage and the new coin count at once, while
 * cur_unlock_stage stays behind; that difference is what unlocking() reports and what lets on_step
 * play the opening. When it ends, the first area is dropped and offer moves on, or destroys the
 * locker if none is left.
 */
#include "hub/coins/area_locker.hpp"

#include <fmt/core.h>

#include "core/helpers/log.hpp"
#include "core/touch/screen_locker.hpp"
#include "hub/coins/counter.hpp"
#include "hub/coins/flying_coin.hpp"
#include "hub/coins/purse.hpp"
#include "hub/map/camera.hpp"
#include "hub/map/map_space.hpp"
#include "hub/tutorial/hand.hpp"
#include "services/analytics/events.hpp"

namespace wf::hub {
namespace {

constexpr double bounce_step = 0.05;
constexpr int payment_gap = 5;  // frames
constexpr double unlock_step = 0.02;
constexpr double cloud_flight = 3000;
constexpr Vec2 price_place{-25, 23};
constexpr int affordable_look = 0;
constexpr int too_poor_look = 1;

constexpr std::array<double, area_count> self_pos_x{1400, 3250, 5600};

struct Cloud {
  int area;
  double x;
};
constexpr Cloud clouds_pos[]{{0, 2015}, {0, 2815}, {1, 3915}, {1, 4915}, {2, 6240}};

struct ClosedLook {
  int area;
  Vec2 pos;
  std::string_view file;
};
constexpr ClosedLook building_pos[]{
    {0, {1518, 391}, "green_h.png"},  {0, {1994, 204}, "station.png"},   {0, {2191, 82}, "sea_port_build.png"},
    {0, {2447, 394}, "shop.png"},     {0, {2873, 80}, "garage.png"},     {0, {3128, 198}, "town_hall.png"},
    {1, {3408, 426}, "pool.png"},     {1, {3496, 90}, "sea_port_2.png"}, {1, {4043, 240}, "wash.png"},
    {1, {4009, 403}, "police.png"},   {1, {4353, 355}, "bakery.png"},    {1, {4925, 395}, "harrowby.png"},
    {1, {5148, 201}, "dino_1.png"},   {2, {6082, 235}, "cosmos_1.png"},  {2, {6895, 100}, "cosmos_2.png"},
    {2, {6578, 386}, "cosmos_4.png"},
};

// The stage serves as an array index, so a negative stored value counts as 0.
int stored_stage(World& world) { return std::max(user_data(world).get(keys::menu_unlock_stage), 0); }

}  // namespace

void obj_main_menu_locker::on_create() {
  set_sprite(builtin("spr_main_menu_locker"));
  cur_unlock_stage = stored_stage(world());
  cover_areas();
  offer(cur_unlock_stage);
  hint.start(seconds(1));
}

void obj_main_menu_locker::cover_areas() {
  // Starting at the current stage makes the front of closed_areas the area that price() refers to.
  // Removing from the front and raising the stage by one keeps the two in step.
  for (int index = cur_unlock_stage; index < area_count; ++index) {
    Area& area = closed_areas.emplace_back();
    area.padlock = to_room(world(), {self_pos_x.at(static_cast<std::size_t>(index)), map_middle});
    area.price.set(world(), unlock_prices.at(static_cast<std::size_t>(index)));
    for (const Cloud& cloud : clouds_pos) {
      if (cloud.area != index) continue;
      const Sprite picture = loadSprite("new_menu/locker/clouds.png", "locker_clouds");
      area.clouds.push_back({picture, to_room(world(), {cloud.x, map_middle})});
    }
    for (const ClosedLook& look : building_pos) {
      if (look.area != index) continue;
      const Sprite picture =
          loadSprite(fmt::format("new_menu/locker/{}", look.file), fmt::format("locked_build_{}", look.file));
      area.buildings.push_back({picture, to_room(world(), look.pos)});
    }
  }
}

void obj_main_menu_locker::offer(int area) {
  // This is reached when the stored stage leaves nothing closed, and again after the last area has
  // opened. Returning here also keeps front() from being called on an empty list.
  if (closed_areas.empty()) {
    sd(world(), "locker destroy");
    return destroy();
  }
  cur_unlock_stage = area;
  pos = closed_areas.front().padlock;
  unlock_progress = 0;
  alpha = 1;
}

bool obj_main_menu_locker::unlocking() const { return cur_unlock_stage < stored_stage(world()); }

void obj_main_menu_locker::on_press() {
  press = true;
  MapButton::on_press();
}

void obj_main_menu_locker::on_tap() {
  if (camera(world()).gliding() || !ask_for_coins(world(), price())) return;
  // One write holds the price and all that it buys, so that no way of leaving keeps the one without the other.
  SaveMap& saved = user_data(world());
  // The values set here are saved by the store inside add_coins, so they must be set before it is
  // called.
  saved.set(keys::menu_unlock_stage, cur_unlock_stage + 1);
  if (tutor_stage(world()) == TutorStage::buy_area)
    saved.set(keys::menu_tutor_stage, static_cast<int>(TutorStage::done));
  add_coins(world(), -price());

  // price() still gives the amount just paid, because cur_unlock_stage does not change until offer
  // is called at the end of the opening.
  fly_payment(*this, price(), payment_gap);
  bounce("snd_menu_event_icon", bounce_step);
}

void obj_main_menu_locker::on_action() {
  send_event(world(), "gameplay", "menu_unlock", stored_stage(world()));
  // A depth other than the usual one is the sign that the tutorial has lifted the padlock, and
  // only then are the screen lockers removed.
  const bool raised_by_tutorial = depth != usual_depth;
  if (raised_by_tutorial) world().destroy_all<obj_screen_locker>();
  depth = usual_depth;
  fade_out_hands(world());
}

void obj_main_menu_locker::on_step() {
  MapButton::on_step();
  // The opening waits until the button's pulse is over.
  if (!unlocking() || pulsing()) return;
  unlock_progress = approach(unlock_progress, 1, unlock_step);
  // The padlock fades along a cosine and is gone halfway: progress 0.25 gives about 0.71, and 0.5
  // gives 0. The max holds it at 0 for the second half, where the cosine is negative.
  alpha = std::max(std::cos(to_radians(180 * unlock_progress)), 0.0);
  if (unlock_progress < 1) return;
  // The opened area must go first, since offer takes its place from the new front.
  closed_areas.erase(closed_areas.begin());
  offer(cur_unlock_stage + 1);
}

void obj_main_menu_locker::show_hint() {
  const bool due = tutor_stage(world()) == TutorStage::done && !unlocking() && stored_coins(world()) >= price() &&
                   !dialog_open(world());
  if (due) show_one_tap(world(), pos);
  // While no hint is due the conditions are tested again every second; after a hint the next test
  // comes 8 seconds later.
  hint.start(seconds(due ? 8 : 1));
}

void obj_main_menu_locker::on_draw(Canvas& canvas) {
  // Only the front area moves, and squaring makes it start slowly. At progress 0.5 the value is
  // 0.25: the clouds are 750 to the right with alpha 0.75, while the buildings, which fade four
  // times as fast, are already gone.
  const auto blown_away = [this](const Area& area) {
    return &area == &closed_areas.front() ? unlock_progress * unlock_progress : 0;
  };
  for (const Area& area : closed_areas) {
    const double gone = blown_away(area);
    for (const auto& [picture, place] : area.clouds) {
      canvas.draw(picture, place + Vec2{cloud_flight * gone, 0}, {.alpha = 1 - gone});
    }
  }
  // Separate passes put the buildings over the clouds of every area, and the padlocks over both.
  for (const Area& area : closed_areas) {
    for (const auto& [picture, place] : area.buildings) {
      canvas.draw(picture, place, {.alpha = clamp01(1 - 4 * blown_away(area))});
    }
  }
  for (const Area& area : closed_areas) draw_padlock(canvas, area, &area == &closed_areas.front());
}

void obj_main_menu_locker::draw_padlock(Canvas& canvas, const Area& area, bool on_offer) const {
  // During the opening the price has already been taken from the stored coins, so comparing them
  // again could switch the padlock to the poor look just after a purchase.
  const bool affordable = on_offer && (unlocking() || stored_coins(world()) >= price());
  const double opacity = on_offer ? alpha : 1;
  canvas.draw(sprite(), area.padlock,
              {.scale = scale, .alpha = opacity, .frame = affordable ? affordable_look : too_poor_look});
  area.price.draw(canvas, area.padlock + price_place * scale, scale.x, {colours::white, opacity});
}

}  // namespace wf::hub
