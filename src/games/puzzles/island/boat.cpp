/*
 * Moves the dock's lift and boat by chains of animations, where the end of one starts the next. A
 * lift sinks and then rests in "idle_nolift". A boat is let down, sounds its departure and swims
 * to the right until its stern has left the view or its animation ends; either way count_out
 * reports it through on_out.
 */
#include "games/puzzles/island/boat.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "core/art/outlines.hpp"
#include "core/helpers/log.hpp"

namespace wf::island_puzzle {
namespace {

constexpr std::string_view stern_marker = "border_left";

bool has_bone(const Figure& figure, std::string_view name) {
  const auto bones = figure.bones();
  return std::ranges::find(bones, name) != bones.end();
}

}  // namespace

void DockLift::on_create() { figure.speed = 1; }

void DockLift::sink() {
  outlines_shown = false;
  figure.play("liftdown");
}

void DockLift::on_animation_end() {
  if (figure.animation() == "liftdown") figure.play("idle_nolift");
}

void DockLift::on_draw(Canvas& canvas) {
  if (fade) {
    const Rect seen = view();
    constexpr double beyond_left = 50;
    // The window lives to the end of this block, so the shader covers draw_self alone and the
    // outlines below are drawn uncut. Its lower edge moves with the lift: at y 300 with below at
    // 40 it lies at 340.
    const auto window = canvas.shader(
        "shd_rectCutOutSmooth", {{"v_rect", Rect{seen.left - beyond_left, seen.top, seen.right, pos.y + fade->below}},
                                 {"f_border", fade->soft}});
    draw_self(canvas);
  } else {
    draw_self(canvas);
  }
  if (!outlines_shown) return;
  for (const Outline& outline : outlines) {
    canvas.draw(outline.picture, outline.at, {.scale = both(outline.scale), .tint = outline.tint});
  }
}

void DockBoat::on_create() { figure.speed = 1; }

void DockBoat::sink() {
  // A boat whose art is missing cannot swim out, and is out at once, so that the game goes on without it.
  if (figure.play("dock_liftdown_1") || figure.play("dock_liftdown")) return;
  count_out();
}

bool DockBoat::swimming() const {
  const std::string_view now = figure.animation();
  return now == "dock_swimout_1" || now == "dock_swimout_2";
}

void DockBoat::on_animation_end() {
  const std::string_view now = figure.animation();
  if (now == "dock_liftdown" || now == "dock_liftdown_1") {
    sndPlay(fmt::format("island_game/sound/dock_out/{}_dock_out", sound_key));
    // Without this animation on_step would never move the boat, so it counts as out here.
    if (!figure.play("dock_swimout_1")) count_out();
  } else if (now == "dock_swimout_1") {
    // A boat that has swum as far as its animation goes is out, wherever its stern is.
    figure.hold_last_frame();
    count_out();
  }
}

void DockBoat::on_step() {
  // Once out, the boat stops moving, even if its swimming animation is still the current one.
  if (out || !swimming()) return;
  pos.x += swimming_speed;
  if (stern.beyond(*this, view().right)) count_out();
}

void DockBoat::count_out() {
  if (out) return;
  // Set before on_out, so that the stern's crossing and the animation's end cannot both report the
  // boat, nor can a call from within on_out.
  out = true;
  on_out();
}

void DockBoat::on_draw(Canvas& canvas) {
  if (always_drawn || figure.animation() != "dock_idle_4") draw_self(canvas);
}

void DockBoat::on_draw_end(Canvas& canvas) {
  // While shift is held, a red line over the view's height shows where the stern's bone is, or a
  // text names the boat that lacks it.
  if (!world().key_held(Key::shift)) return;
  if (has_bone(figure, stern_marker)) {
    const double x = bone_pos(stern_marker).x;
    canvas.line({x, view().top}, {x, view().bottom}, {colours::red, 1}, 2);
  } else {
    draw_text_outline_t(canvas, pos, fmt::format("border_left bone not exists! {}", name), colours::red,
                        colours::white);
  }
}

}  // namespace wf::island_puzzle
