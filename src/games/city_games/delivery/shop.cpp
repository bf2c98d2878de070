/*
 * Places the shop, lets the street carry it in, and ends the journey a short while after the
 * street has stopped.
 */
#include "games/city_games/delivery/shop.hpp"

#include "games/city_games/delivery/journey.hpp"

namespace wf::city_games {
namespace {

constexpr Vec2 shop_position{ref_width - 200, ref_height / 2 - 100};
constexpr double shop_scale = 0.5;
constexpr double seconds_at_shop = 2;

}  // namespace

void obj_race_shop::on_create() {
  set_sprite(loadSprite("city_minigame/game_race/spr_shop.png", "spr_race_shop"));
  scale = both(shop_scale);
  pos = shop_position + offset;
}

void obj_race_shop::on_step() {
  // `end_flag` keeps later steps from restarting the timer and so putting off the ending.
  if (!journey->scrolling && !std::exchange(end_flag, true)) until_end.start(seconds(seconds_at_shop));
}

void obj_race_shop::finish() { journey->finish(); }

}  // namespace wf::city_games
