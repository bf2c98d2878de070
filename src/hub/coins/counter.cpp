/*
 * Keeps the coin counter at one place on the screen while the camera moves and zooms. The number
 * is the shown count, which flying coins change, and not the stored one. ask_for_coins compares
 * with the stored count and starts the blinking, which on_draw counts down.
 */
#include "hub/coins/counter.hpp"

#include "hub/coins/purse.hpp"
#include "hub/map/map_space.hpp"

namespace wf::hub {
namespace {

constexpr Vec2 place_on_screen{196, 48};
constexpr double number_offset = 35;
constexpr int flash_frames = 10;
constexpr double shake_width = 2;

}  // namespace

void obj_main_menu_coin_indicator::on_create() {
  set_sprite(loadSprite("new_menu/score.png", "main_menu_coin_base"));
  on_end_step();
}

void obj_main_menu_coin_indicator::on_key(Key key) {
  const int way = key == Key::plus || key == Key::tab ? 1 : key == Key::minus ? -1 : 0;
  const int amount = world().key_held(Key::control) ? 100 : 10;
  user_data(world()).set(keys::coin_cnt, stored_coins(world()) + way * amount);
}

void obj_main_menu_coin_indicator::on_end_step() {
  scale = both(menu_zoom_size(world()));
  pos = world().camera.top_left() + place_on_screen * scale;
  count.set(world(), round_to_int(shown_coins(world())));
}

void obj_main_menu_coin_indicator::on_draw(Canvas& canvas) {
  draw_self(canvas);
  // A blink of 20 draws makes two flashes. At 19 the remainder is 9, which is full red; it then
  // falls to 0, plain white with no shake, and that is also the resting look.
  const double flash = coin_blink_cntr % flash_frames;
  const double shake = shake_width * std::sin(to_radians(360 * flash / flash_frames));
  const Colour ink = mix(colours::white, colours::red, flash / (flash_frames - 1));
  count.draw(canvas, pos + Vec2{number_offset + shake, 0} * scale, scale.x, {ink});
  if (blinking()) --coin_blink_cntr;
}

// Coins may still be on their way when the room ends, so the shown count is levelled here.
void obj_main_menu_coin_indicator::on_room_end() { shown_coins(world()) = stored_coins(world()); }

bool ask_for_coins(World& world, int price) {
  if (stored_coins(world) >= price) return true;
  for (auto& counter : world.all<obj_main_menu_coin_indicator>()) counter.blink();
  return false;
}

}  // namespace wf::hub
