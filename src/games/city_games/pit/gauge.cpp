/*
 * Moves the dial and swings the needle as two separate motions in each frame: the state decides
 * where the dial goes, while stop holds the needle. The angle is the sine of a running phase, and
 * the difficulty sets how fast that phase advances. The slide in ends with one call of on_arrived.
 */
#include "games/city_games/pit/gauge.hpp"

#include <array>

#include "games/city_games/shake.hpp"
#include "games/common/lever/slide.hpp"

namespace wf::city_games {
namespace {

constexpr double amplitude = 40;  // degrees
// By difficulty. Times the room's speed, it is the radians of swing in a frame.
constexpr std::array<double, obj_reaction_click_indicator::hardest> frequency{0.003, 0.004, 0.006};

constexpr double dial_above_foot = 90;
constexpr double slide_share = 0.2;
constexpr double near_enough = 2;
constexpr double slide_out_to = 250;  // beyond the view's width
constexpr double out_of_sight = 200;
constexpr double shake_amplitude = 13;
constexpr double shake_frequency = 5;

}  // namespace

void obj_reaction_click_indicator::on_create() {
  dial_back = loadSprite("city_minigame/indicator/spr_ciferblat_back.png", "spr_ciferblat_back");
  dial_front = loadSprite("city_minigame/indicator/spr_ciferblat_front.png", "spr_ciferblat_front");
  set_sprite(loadSprite("city_minigame/indicator/spr_arrow_0.png", "spr_indicator"));
}

Vec2 obj_reaction_click_indicator::dial_centre() const { return pos - Vec2{0, dial_above_foot}; }

void obj_reaction_click_indicator::slide_in() {
  state = State::arriving;
  snd("tmg_indicator");
}

void obj_reaction_click_indicator::stop_shaking() {
  state = State::in_place;
  // Each frame of the shake adds to the position, so the dial has to be set back to its exact
  // place.
  pos.x = rest_x;
  shakePhaseX = 0;
}

void obj_reaction_click_indicator::change_difficulty(int levels) {
  difficulty_lvl = std::clamp(difficulty_lvl + levels, 1, hardest);
  // The arcsine picks the rising half of the swing: at 20 degrees it gives asin(0.5), about 0.52,
  // so a needle that was falling there goes on upwards.
  phase = std::asin(angle / amplitude);
}

void obj_reaction_click_indicator::on_step() {
  move_dial();
  if (!stop) swing();
}

void obj_reaction_click_indicator::move_dial() {
  if (state == State::shaking) shake_obj(*this, shakePhaseX, shake_amplitude, shake_frequency);
  if (state == State::leaving) {
    // The slide aims 50 pixels beyond this limit, so that it gets past it.
    if (pos.x > screen().game_width + out_of_sight) return destroy();
    show_hide_obj(*this, screen().game_width + slide_out_to, slide_share);
  }
  if (state == State::arriving) {
    const bool arrived = std::abs(std::round(pos.x) - std::round(rest_x)) <= near_enough;
    show_hide_obj(*this, rest_x, slide_share);
    if (!arrived) return;
    state = State::in_place;
    on_arrived();
  }
}

void obj_reaction_click_indicator::swing() {
  angle = amplitude * std::sin(phase);
  // With a room speed of 60, level 1 adds 0.18 radians a frame, a full swing in about 35 frames;
  // level 3 takes about 17.
  phase += frequency.at(difficulty_lvl - 1) * world().room().speed;
  if (state == State::in_place && !snd_arrow) snd_arrow = snd("tmg_arrow");
}

void obj_reaction_click_indicator::on_draw(Canvas& canvas) {
  canvas.draw(dial_back, dial_centre());
  draw_self(canvas);
  canvas.draw(dial_front, dial_centre());
}

}  // namespace wf::city_games
