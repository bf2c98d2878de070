/*
 * Runs the puddle stop: once the truck stands, two buttons fade in, and the child drags one onto
 * the puddle. The wrong one flies there and fades out; the right one calls `clear_the_way`, which
 * fades the buttons and starts the drying. When that animation ends, the puddle drops beneath the
 * truck and asks the journey for the next stop. A button's state and alpha decide whether it can
 * be pressed, and the buttons stop and restart the hints through their controller.
 */
#include "games/city_games/delivery/choose.hpp"

#include "games/city_games/delivery/journey.hpp"
#include "games/city_games/ending.hpp"

namespace wf::city_games {
namespace {

constexpr Vec2 obstacle_position{700, 440};
constexpr double obstacle_scale = 0.5;
// Lower depths are drawn in front: at -9 the puddle covers the truck at -5, and at 0 it lies
// behind the truck but still before the street at 2.
constexpr double puddle_depth = -9;
constexpr double dried_depth = 0;  // the truck drives over it
/// In the skeleton's pixels. It ends above the water's near edge, to stay clear of the buttons at rest.
constexpr Rect puddle_box{-120, -120, 380, 0};

constexpr Vec2 right_button_home{ref_width / 2 - 100, 513};
constexpr Vec2 wrong_button_home{ref_width / 2 + 100, 513};
constexpr double new_button_depth = -20;
constexpr double dragged_depth = -100;
constexpr double returned_depth = -10;
constexpr double fade_in_step = 0.05;
constexpr double fade_out_step = 0.1;
constexpr double drop_distance = 20;
constexpr double drop_speed = 10;

std::string art(std::string_view file) { return std::string("city_minigame/game_race/choose/").append(file); }

}  // namespace

void obj_race_choose_anm::on_create() {
  set_sprite(loadSprite(art("choose_puddle/puddle.json"), "spr_puddle"));
  figure.play("idle_0");
  scale = both(obstacle_scale);
  mask = Mask::box(puddle_box);
}

void obj_race_choose_anm::dry_up() {
  state = State::drying;
  if (play_or_finish(*this, "action")) snd("tmg_g9_flatbed_truck_puddle");
}

void obj_race_choose_anm::on_animation_end() {
  if (state != State::drying) return;
  state = State::dry;
  depth = dried_depth;
  figure.play("idle_1");
  journey->next_stop();
}

void obj_race_choose_anm::on_step() {
  // After `next_stop` the journey scrolls the new stop instead, so the dried puddle has to move
  // itself along with the street until it is out of view.
  if (state != State::dry || !journey->scrolling) return;
  pos += obj_race_controller::street_step;
  if (box().right < view().left) destroy();
}

obj_race_choose_item::obj_race_choose_item(Ref<obj_race_choose_controller> stop, bool target_item)
    : Piece(BannerCorner::top_left), target_item(target_item), stop(std::move(stop)) {}

void obj_race_choose_item::on_create() {
  set_sprite(target_item ? loadSprite(art("choose_puddle/spr_correct_btn.png"), "spr_correct_btn_p")
                         : loadSprite(art("choose_puddle/spr_wrong_btn.png"), "spr_wrong_btn_p"));
  slot = loadSprite(art("slot.png"), "spr_slot_race");
  alpha = 0;
}

void obj_race_choose_item::on_press() {
  if (!ready()) return;
  Piece::on_press();
  state = State::offered;
  depth = dragged_depth;
  snd("gc_drag_start");
  stop->stop_hints();
}

void obj_race_choose_item::on_step() {
  Piece::on_step();
  if (md) stop->stop_hints();
  if (state == State::fading) {
    alpha = approach(alpha, 0, fade_out_step);
    if (alpha == 0) destroy();
    return;
  }
  alpha = approach(alpha, 1, fade_in_step);

  // A button neither held, moving nor at home, with no hand left, was let go midway when the hint
  // was cancelled; without this it would hang there.
  const bool left_by_hint = state == State::offered && !md && !following() && !at_home() && !stop->hand;
  if (left_by_hint) {
    fly_home();
    stop->hint_after();
  }
}

void obj_race_choose_item::on_release() {
  if (!ready() || !std::exchange(md, false)) return;
  if (gap(box(), stop->puddle->box()) < drop_distance) return drop_on(*stop->puddle);
  miss();
  stop->hint_after();
}

void obj_race_choose_item::drop_on(const Instance& puddle) {
  // Leaving the offered state ends `waiting`, so the hint does not pick up a button that has been
  // given.
  state = State::dropped;
  if (!target_item) snd("gc_drag_fail");
  move_to(puddle.pos, drop_speed, [this] { target_item ? stop->clear_the_way() : fade_out(); });
}

void obj_race_choose_item::on_back_home() { depth = returned_depth; }

void obj_race_choose_item::on_draw(Canvas& canvas) {
  canvas.draw(slot, start_pos(), look());
  draw_self(canvas);
}

void obj_race_choose_controller::on_create() {
  puddle = create<obj_race_choose_anm>(obstacle_position + offset, puddle_depth, journey);
}

void obj_race_choose_controller::on_step() {
  // `offered` is set only after the truck is seen standing, so the buttons are made once and not
  // before it stops.
  if (!journey->truck->standing() || std::exchange(offered, true)) return;
  right_button = create<obj_race_choose_item>(right_button_home, new_button_depth, this, true);
  create<obj_race_choose_item>(wrong_button_home, new_button_depth, this, false);
}

void obj_race_choose_controller::clear_the_way() {
  for (auto& button : world().all<obj_race_choose_item>()) button.fade_out();
  stop_hints();
  puddle->dry_up();
}

void obj_race_choose_controller::show_hint() {
  if (right_button && right_button->waiting()) demonstrate(*right_button, puddle->pos);
}

}  // namespace wf::city_games
