/*
 * Draws an event's label and takes it from tap to game, by way of a payment if the event is still
 * locked. A tap checks the coins and starts their flight and the bounce, but the purse is charged
 * in on_action, just before the event begins. price() reads the stored unlock key each time, so it
 * falls to 0 as soon as buy() writes that key.
 */
#include "hub/events/event_label.hpp"

#include <array>

#include "hub/coins/counter.hpp"
#include "hub/coins/flying_coin.hpp"
#include "hub/coins/purse.hpp"
#include "hub/map/camera.hpp"
#include "services/analytics/events.hpp"

namespace wf::hub {
namespace {

constexpr double bounce_step = 0.1;
constexpr double paying_bounce_step = 0.07;
constexpr int payment_gap = 2;  // frames
constexpr Vec2 price_place{-12, -42};
constexpr int affordable_look = 0;
constexpr int too_poor_look = 1;

// The list follows the order of EventType, and at() throws for a value beyond its end.
std::string_view subject_of(EventType type) {
  constexpr std::array subjects{"cat", "logs", "delivery", "shovel", "box", "statue", "police", "train", "sea_port"};
  return subjects.at(static_cast<std::size_t>(type));
}

}  // namespace

obj_main_menu_event_label::obj_main_menu_event_label(int event_ind, const MapEvent& event)
    : Label(subject_of(event.type), event.col, event.reward_coins),
      event_ind(event_ind),
      type(event.type),
      purchase(event.purchase) {}

void obj_main_menu_event_label::on_create() {
  Label::on_create();
  if (price() == 0) return;
  set_sprite(builtin("spr_event_icon_lock"));
  price_tag.emplace(fnt_event_label_price).set(world(), price());
}

int obj_main_menu_event_label::price() const {
  return purchase && user_data(world()).get(purchase->unlock_key) == 0 ? purchase->price : 0;
}

void obj_main_menu_event_label::on_tap() {
  if (camera(world()).gliding()) return;
  if (price() == 0) return bounce("snd_menu_event_icon", bounce_step);
  if (!ask_for_coins(world(), price())) return;
  fly_payment(*this, price(), payment_gap);
  bounce("snd_menu_event_icon", paying_bounce_step);
}

void obj_main_menu_event_label::on_action() {
  if (price() > 0 && price() <= stored_coins(world())) buy();
  room_goto_ext(begin_event(world(), event_ind));
}

void obj_main_menu_event_label::buy() {
  user_data(world()).set(purchase->unlock_key, 1);
  // The amount comes from the purchase, because price() returns 0 once the key above is set.
  add_coins(world(), -purchase->price);
  send_event(world(), "gameplay", "event_buy", get_event_name(type));
}

void obj_main_menu_event_label::on_draw(Canvas& canvas) {
  // The tag is filled only at creation, so a label bought since then is still drawn as a padlock.
  if (!price_tag) return Label::on_draw(canvas);
  // While it pulses it keeps the affordable look, whatever the purse holds.
  const bool affordable = pulsing() || stored_coins(world()) >= price();
  canvas.draw(sprite(), drawn_pos(), {.scale = scale, .frame = affordable ? affordable_look : too_poor_look});
  price_tag->draw(canvas, drawn_pos() + price_place * scale, scale.x);
}

}  // namespace wf::hub
