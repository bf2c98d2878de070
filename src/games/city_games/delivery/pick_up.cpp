/*
 * Runs the fruit stop. A fruit held near `target_pos` leaves the child's hand by itself, flies
 * above the basket, sinks into it and is destroyed. The basket waits until no fruit exists, then
 * fades; the controller waits until the basket is gone, then calls `next_stop` and destroys
 * itself. So the stop advances by objects disappearing, and a fruit that stayed alive would hold
 * up the journey.
 */
#include "games/city_games/delivery/pick_up.hpp"

#include <fmt/core.h>

#include "core/rooms/pause_screen.hpp"
#include "games/city_games/delivery/journey.hpp"

namespace wf::city_games {
namespace {

constexpr std::array<Vec2, 3> item_position{{{704, 457}, {627, 431}, {704, 412}}};
constexpr Vec2 basket_position{840, 480};

constexpr double dragged_depth = -1000;
constexpr double flying_depth = -20;
constexpr double basket_depth = -11;
// Fruit i lies at -10 + i, so at -10, -9 and -8: behind the basket's front at -11 and before its
// back at -6.
constexpr double first_fruit_depth = -10;
constexpr double basket_back_depth = -6;
constexpr double basket_shadow_depth = -5;

constexpr double catch_distance = 50;
constexpr double hop_speed = 10;
constexpr double basket_floor = obj_race_pick_up_item::target_pos.y + 85;
constexpr double sinking = 0.1;  // of the way left, in each frame
constexpr double basket_fade = 0.1;

std::string art(std::string_view name, int number) {
  return fmt::format("city_minigame/game_race/pick_up/fruits/{}_{}.png", name, number);
}

}  // namespace

obj_race_pick_up_item::obj_race_pick_up_item(Ref<Stop> stop, int number)
    : Piece(BannerCorner::top_left), stop(std::move(stop)), number(number) {}

void obj_race_pick_up_item::on_create() {
  set_sprite(loadSprite(art("fruits", number), fmt::format("spr_item_pick_up_{}", number)));
  shadow = loadSprite(art("shadow_fruits", number), fmt::format("spr_shadow_fruits_pick_up_{}", number));
  def_depth = depth;
}

void obj_race_pick_up_item::on_press() {
  if (!free()) return;
  // This must run before `stop_hints`, which destroys the hand that `carries` looks at. The hint
  // timer that `put_back` starts is cancelled there too.
  for (auto& fruit : world().all<obj_race_pick_up_item>()) {
    if (&fruit != this && stop->carries(fruit)) fruit.put_back();
  }
  Piece::on_press();
  depth = dragged_depth;
  snd("gc_drag_start");
  stop->stop_hints();
}

void obj_race_pick_up_item::on_step() {
  Piece::on_step();
  if (md) {
    stop->stop_hints();
    if (distance(box().nearest(target_pos), target_pos) < catch_distance) hop_in();
  }
  if (following()) depth = flying_depth;
  if (state == State::in_basket) sink();
}

void obj_race_pick_up_item::on_release() {
  if (!free() || !std::exchange(md, false)) return;
  depth = flying_depth;
  if (!game_paused(world())) miss();  // after a pause it waits where it was
  stop->hint_after();
}

void obj_race_pick_up_item::put_back() {
  fly_home();
  stop->hint_after();
}

void obj_race_pick_up_item::hop_in() {
  // With `md` cleared the fruit no longer takes the held branch of `on_step`, and the later
  // release finds nothing to do.
  md = false;
  state = State::above_basket;
  stop->hint_after();
  move_to(target_pos, hop_speed, [this] {
    state = State::in_basket;
    depth = def_depth;
    snd("tmg_g9_flatbed_truck_vegetables_2");
  });
}

void obj_race_pick_up_item::sink() {
  pos.y = lerp(pos.y, basket_floor, sinking);
  // The lerp only nears the floor at 417 + 85 = 502, so rounding ends it: from 417 it goes to
  // 425.5, then 433.15, and is done from 501.5 on, after about 49 frames.
  if (std::round(pos.y) >= basket_floor) destroy();
}

void obj_race_pick_up_item::on_draw(Canvas& canvas) {
  if (at_home() && !md) canvas.draw(shadow, pos);
  draw_self(canvas);
}

void obj_race_pick_up_basket::on_create() {
  set_sprite(loadSprite(art("basket", 2), "spr_basket_main"));
  behind = {create<obj_empty>(pos, basket_back_depth, loadSprite(art("basket", 1), "spr_basket_bottom")),
            create<obj_empty>(pos, basket_shadow_depth, loadSprite(art("basket", 0), "spr_basket_shadow"))};
}

void obj_race_pick_up_basket::on_step() {
  if (world().exists<obj_race_pick_up_item>()) return;
  alpha = approach(alpha, 0, basket_fade);
  for (const auto& layer : behind) layer->alpha = alpha;
  if (alpha == 0) destroy();
}

void obj_race_pick_up_basket::on_destroy() {
  for (const auto& layer : behind) layer.destroy();
}

void obj_race_pick_up_controller::on_create() {
  // Six picture numbers are shuffled and the first three used, so no fruit appears twice.
  std::array numbers{0, 1, 2, 3, 4, 5};
  random().shuffle(numbers);
  basket = create<obj_race_pick_up_basket>(basket_position + offset, basket_depth);
  for (int i = 0; i < std::ssize(item_position); ++i) {
    create<obj_race_pick_up_item>(item_position.at(i) + offset, first_fruit_depth + i, this, numbers.at(i));
  }
}

void obj_race_pick_up_controller::on_step() {
  if (basket) return;
  journey->next_stop();
  destroy();
}

void obj_race_pick_up_controller::show_hint() {
  // Stays null when no fruit is free any more, and then no hand is shown.
  obj_race_pick_up_item* last_free = nullptr;
  for (auto& fruit : world().all<obj_race_pick_up_item>()) {
    if (fruit.free()) last_free = &fruit;
  }
  if (last_free) demonstrate(*last_free, basket->pos, {last_free, &obj_race_pick_up_item::put_back});
}

}  // namespace wf::city_games
