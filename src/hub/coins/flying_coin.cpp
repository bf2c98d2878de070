/*
 * Animates coins between the counter and another place, and changes the shown count in shares as
 * they go. A reward coin adds its share on landing, a payment coin takes its share on setting off.
 * The stored count is not touched here; the last coin to be destroyed copies it into the shown
 * one.
 */
#include "hub/coins/flying_coin.hpp"

#include "hub/coins/counter.hpp"
#include "hub/coins/purse.hpp"
#include "hub/map/map_space.hpp"

namespace wf::hub {
namespace {

constexpr double coin_depth = -30000;
constexpr double flight_step = 0.1;
constexpr int coins_in_reward = 5;
constexpr int reward_gap = 5;  // frames
constexpr int coins_in_payment = 3;

using Flight = obj_main_menu_coin::Flight;

}  // namespace

void obj_main_menu_coin::on_create() {
  set_sprite(loadSprite("new_menu/icons_event/number_coin.png", "flying_coin"));
  visible = false;
}

void obj_main_menu_coin::on_step() {
  if (flight.delay-- > 0) return;
  // The coin is invisible until its delay has run out, so this holds on its first moving step only
  // and the share is counted once.
  if (!visible && flight.update_in_start) count("snd_coin_remove");
  visible = true;
  if (!flight.tar_obj) return destroy();
  // Arrival is tested before the move, so the coin spends one step at its target before it lands.
  if (way_left == 0) {
    if (!flight.update_in_start) count("snd_coin_add");
    return destroy();
  }
  way_left = approach(way_left, 0, flight_step);
  // The target is read again at each step, so the coin follows a counter that moves with the
  // camera. way_left runs from 1 at the start to 0 at the target.
  pos = lerp(flight.tar_obj->pos + flight.offset * flight.tar_obj->scale, start_pos(), way_left);
  scale = both(menu_zoom_size(world()));
}

void obj_main_menu_coin::count(std::string_view sound) const {
  shown_coins(world()) += flight.value;
  // Not through `snd`, which would cut the last coin's sound short.
  if (saves().sound) world().mixer().play(sound);
}

void obj_main_menu_coin::on_destroy() {
  // The coin being destroyed is still in the count, so 1 means that no other is left. Levelling
  // then removes rounding errors and makes up for coins whose target vanished before they could
  // count.
  const bool is_last = world().count<obj_main_menu_coin>() == 1;
  if (is_last) shown_coins(world()) = stored_coins(world());
}

void fly_reward(World& world, Vec2 from) {
  // With 25 stored and 10 shown, each of the five coins carries 3.
  const double value = coins_not_shown(world) / coins_in_reward;
  const auto counter = world.find<obj_main_menu_coin_indicator>();
  for (int i = 0; i < coins_in_reward; ++i) {
    const Flight flight{counter, obj_main_menu_coin_indicator::coin_offset, value, i * reward_gap, false};
    world.create<obj_main_menu_coin>(from, coin_depth, flight);
  }
}

void fly_payment(Instance& seller, int price, int gap) {
  const auto counter = seller.world().find<obj_main_menu_coin_indicator>();
  if (!counter) return;
  // The cast keeps the fraction: a price of 10 gives about -3.33 a coin, where whole division
  // would give -3.
  const double value = -static_cast<double>(price) / coins_in_payment;
  for (int i = 0; i < coins_in_payment; ++i) {
    seller.world().create<obj_main_menu_coin>(counter->coin_pos(), coin_depth,
                                              Flight{&seller, {}, value, i * gap, true});
  }
}

}  // namespace wf::hub
