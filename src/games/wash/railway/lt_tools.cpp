/*
 * Plays the guiding hand on the gun, the brush and the sprayer by giving the tools the values a
 * finger would. Each begin step advances demo.status: the hand fades in, takes hold by setting md,
 * carries the tool while copying pos into mt_mouse, then lets go and restarts the wash's hint
 * timer. The plain end steps spray or sweep from those values. A real press resets the status to 0
 * and leaves the tool to the child.
 */
#include "games/wash/railway/lt_tools.hpp"

#include <type_traits>

#include "core/helpers/log.hpp"
#include "core/hints/hand_scripts.hpp"
#include "games/wash/railway/controller.hpp"

namespace wf::railway_wash {
namespace {

constexpr double fade_step = 2;
constexpr double fade_full = 100;
constexpr double move_step = 0.6;
constexpr double arrived = 2;
constexpr double hand_scale = 0.9;
constexpr double gun_pause_seconds = 3;
constexpr double stroke_pause_seconds = 2;

}  // namespace

// Progress grows by 2 a call and the hand is opaque at 50, after 25 calls. The 25 calls up to 100
// are a pause before the press; the next one resets progress and gives true.
bool Demonstration::fade_in() {
  if (std::clamp(progress, 0.0, fade_full) >= fade_full) {
    hand_frame = 1;
    progress = 0;
    return true;
  }
  progress += fade_step;
  hand_alpha = std::min(progress / 50, 1.0);
  return false;
}

// Each call covers a share of the way still left, not of the whole way: at progress 50 it takes
// half of the rest (3 * 0.25 - 2 * 0.125). The tool stops within 2 of the target without snapping
// to it, and progress is reset for the next carry.
bool Demonstration::carry(Vec2& pos, Vec2 target) {
  progress += move_step;
  const double t = std::clamp(progress, 1.0, 100.0) / 100;
  pos += (target - pos) * (3 * t * t - 2 * t * t * t);
  if (distance(pos, target) >= arrived) return false;
  progress = 0;
  return true;
}

void Demonstration::draw(Canvas& canvas, const Instance& tool, Vec2 at) const {
  canvas.draw(tool.world().graphics().builtin("spr_hand"), at,
              {.scale = both(hand_scale), .alpha = hand_alpha, .frame = hand_frame});
}

// The gun

void DemonstratedFoamGun::on_begin_step() {
  FoamGun::on_begin_step();
  switch (demo.status) {
    case 1:
      if (demo.fade_in()) demo.status = 2;
      break;
    case 2:
      if (demo.carry(pos, target1)) demo.status = 3;
      break;
    case 3:
      mt_mouse = pos;
      hold({});
      sd(world(), "Click washgun");
      demo.status = 4;
      break;
    case 4:
      if (demo.carry(pos, target2)) demo.status = 5;
      // While md is set the end step places the gun from mt_mouse, so without this copy it would
      // be thrown back to where it was taken.
      mt_mouse = pos;
      break;
    case 5:
      light_tutor_script_complete = true;
      md = false;
      fade_spray_loops();
      demo.status = 0;
      if (wash) wash->hint_timer.start(seconds(gun_pause_seconds));
      break;
    default: break;
  }
}

void DemonstratedFoamGun::on_end_step() {
  // A hand that has not yet taken hold keeps the gun where it has carried it.
  if (demo.running() && !md && !busy) return;
  FoamGun::on_end_step();
}

void DemonstratedFoamGun::on_press() {
  demo.status = 0;
  light_tutor_script_complete = true;
  if (busy) return;
  if (md) {
    grab_offset = {};  // the hand was spraying: the finger takes over where it is
    return;
  }
  FoamGun::on_press();
}

void DemonstratedFoamGun::on_draw(Canvas& canvas) {
  FoamGun::on_draw(canvas);
  if (demo.running()) demo.draw(canvas, *this, pos + Vec2{0, bob_offset()});
}

// The brush and the sprayer

template <class Plain>
void StrokeDemo<Plain>::step_demo(bool may_press) {
  switch (demo.status) {
    case 1:
      if (demo.fade_in()) demo.status = 2;
      break;
    case 2:
      // The hand waits here, fully shown, while the sprayer is still moving in.
      if (!may_press) break;
      this->mt_mouse.x = this->pos.x;
      if constexpr (std::is_same_v<Plain, Brush>) sd(this->world(), "CLICK: obj_g2_brush");
      if (this->wash) this->wash->hint_timer.stop();
      this->snd("gc_drag_start");
      this->md = true;
      this->grab_x = 0;
      back_x_ = this->pos.x;
      demo.status = 3;
      break;
    case 3:
      if (demo.carry(this->pos, {turn_x, this->pos.y})) demo.status = 4;
      this->mt_mouse = this->pos;
      break;
    case 4:
      if (demo.carry(this->pos, {back_x_, this->pos.y})) demo.status = 5;
      this->mt_mouse = this->pos;
      break;
    case 5:
      this->md = false;
      demo.status = 0;
      if (this->wash) this->wash->hint_timer.start(this->seconds(stroke_pause_seconds));
      break;
    default: break;
  }
}

template class StrokeDemo<Brush>;
template class StrokeDemo<WaterSprayer>;

void DemonstratedBrush::on_begin_step() {
  if (demo.status == -1) {
    // Asks for the brush's first hint as soon as it has come in.
    // (A timer started anew in every frame would never come due.)
    if (wash && !busy && pos.x >= minx && wash->hint_timer.remaining() != 1) wash->hint_timer.start(1);
    return;
  }
  step_demo(true);
}

void DemonstratedBrush::on_press() {
  demo.status = 0;
  // If the hand was holding the brush, md is already true and the plain press takes nothing anew:
  // the brush goes on under the finger with grab_x at 0.
  Brush::on_press();
}

void DemonstratedSprayer::on_begin_step() {
  if (first_click) return;
  const bool may_press = !move_in && !move_out;
  if (demo.status == 2 && may_press) helper_destroy(world());
  step_demo(may_press);
}

void DemonstratedSprayer::on_press() {
  first_click = true;
  demo.status = 0;  // the child has touched it: the hand goes
  WaterSprayer::on_press();
}

}  // namespace wf::railway_wash
