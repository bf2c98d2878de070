/*
 * Gives a box a random picture, hops it onto a lift and then holds it to its seat there. The end
 * of the hop sets carrier, which on_end_step follows from then on, and starts the until_settled
 * wait.
 */
#include "games/city_games/boxes/box.hpp"

#include <fmt/core.h>

namespace wf::city_games {
namespace {

constexpr int kinds = 3;
constexpr double hop_speed = 15;
constexpr double hop_height = 50;
constexpr double drop_height = 10;
constexpr double delay_up_anm = 0.5;  // seconds

constexpr double start_scale = 1;
constexpr double pulse_size = 0.02;
constexpr double pulse_step = 0.3;  // radians

constexpr Paint shadow_paint{Colour::hex(0x26304d), 0.2};
constexpr Vec2 shadow_offset{3, 45};
constexpr Vec2 shadow_size{116, 14};

}  // namespace

void obj_arrow_control_item::on_create() {
  const int kind = random().whole(0, kinds - 1);
  bone_name = fmt::format("lift_box_{}", kind);
  set_sprite(
      loadSprite(fmt::format("city_minigame/game_arrow_control/{}.png", bone_name), fmt::format("spr_box_{}", kind)));
}

void obj_arrow_control_item::box_to_lift(Instance& lift, Callback when_settled) {
  box_lifted = true;
  on_settled = std::move(when_settled);
  snd("tmg_g45_mini_lift_capture");
  const Vec2 seat = seat_on(lift);
  const Path hop({{pos, 1}, {seat - Vec2{0, hop_height}, 0.2}, {seat - Vec2{0, drop_height}, 0.5}});
  // The lift is captured as a Ref, since it may be destroyed during the hop; carrier is then empty
  // and the box stays put.
  follow(hop, hop_speed, [this, onto = Ref<Instance>(&lift)] {
    carrier = onto;
    until_settled.start(seconds(delay_up_anm));
  });
}

void obj_arrow_control_item::pulse() {
  // The scale swings between 0.98 and 1.02, one full wave taking about 21 calls.
  scale = both(start_scale + pulse_size * std::sin(pulse_step * ++time));
  start_pulse();
}

void obj_arrow_control_item::on_end_step() {
  // This runs after everyone has moved, so the box doesn't trail the lift by a frame.
  if (carrier) pos = seat_on(*carrier);
}

void obj_arrow_control_item::on_draw(Canvas& canvas) {
  if (!box_lifted) canvas.fill_ellipse(Rect::around(pos + shadow_offset, shadow_size), shadow_paint);
  draw_self(canvas);
}

}  // namespace wf::city_games
