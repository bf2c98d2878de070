/*
 * Runs the closing gates as a chain of states: confetti if an ad may be shown, then falling,
 * closed and rising. `on_step` moves the chain on, `on_draw_end` paints it over a captured frame,
 * and the ad break calls `open` once the gates are shut. The object is persistent, because
 * `leave_for` changes the room beneath it. `movement` is shared by the fall and the rise, and
 * starts again from 0 between them.
 */
#include "core/endings/end_gate.hpp"

namespace wf {
namespace {

constexpr double gate_depth = -100000;
constexpr double move_speed = 0.7;  // movements a second
constexpr int confetti_frames = 89;
constexpr double darkest = 0.6;
constexpr double darkening_per_frame = 0.2;

}  // namespace

void obj_win_end_gate::on_create() {
  persistent = true;
  depth = gate_depth;
  Graphics& graphics = world().graphics();
  frozen_frame = graphics.capture_frame();
  spr_gates = graphics.load_picture("UI/win_end/gates.png");
  need_show_inter = draw_particles = world().desktop() || interstitial_ready(world());
  if (!need_show_inter) return;
  confetti_skeleton = graphics.load_skeleton("UI/win_end/konf_BG.json");
  state = State::confetti;
}

// The first target wins; later calls do nothing. Objects hear of the closing before the room
// change is asked for.
void obj_win_end_gate::leave_for(RoomId room) {
  if (target_room) return;
  target_room = room_flow().room_next_ = room;
  for (GameObject& object : world().all<GameObject>()) object.on_gates_closing();
  world().room_kept = false;
  world().change_room(rm_win_end_gate);
}

// `need_show_inter` is left as it was, so the break may still show an ad.
void obj_win_end_gate::disable_particles() {
  draw_particles = false;
  if (state == State::confetti) state = State::falling;
}

void obj_win_end_gate::on_step() {
  if (draw_particles) alpha_black_bg = lerp(alpha_black_bg, darkest, darkening_per_frame);
  // The counter goes up in `on_draw_end`, so the confetti lasts 89 draws, not a set time.
  if (state == State::confetti && counter_particles_anim >= confetti_frames) state = State::falling;
  if (state != State::falling && state != State::rising) return;

  movement = clamp01(movement + world().frame_time() * move_speed);
  if (movement < 1) return;
  if (rising()) return destroy();
  // This must come before `begin`, which can call `open` at once: set afterwards, it would
  // overwrite `rising` and the gates would stay shut.
  state = State::closed;
  ad_break.begin(need_show_inter);
}

void obj_win_end_gate::open() {
  state = State::rising;
  movement = 0;
  draw_particles = false;
  frozen_frame.reset();
  if (target_room) {
    room_goto_ext(*target_room);
  } else {
    world().room_kept = false;
  }
}

// Both curves give 1 where the fall ends and the rise begins, so the gates do not jump when
// `movement` returns to 0.
double obj_win_end_gate::lowered() const { return rising() ? 1 - easeInOutCubic(movement) : easeOutBounce(movement); }

void obj_win_end_gate::on_draw_end(Canvas& canvas) {
  canvas.draw_stretched(frozen_frame.get(), world().camera);
  if (draw_particles) canvas.fill(world().camera, {colours::black, alpha_black_bg});
  if (state != State::confetti) return draw_gates(canvas);
  draw_confetti(canvas);
  ++counter_particles_anim;
}

void obj_win_end_gate::draw_confetti(Canvas& canvas) const {
  const Figure burst(confetti_skeleton.get(), "action_1", counter_particles_anim);
  canvas.draw(burst, world().camera.centre(), {.scale = both(camera_zoom())});
}

// The door is drawn for the largest view. A smaller one shows its lower middle, so that its wheels stay round.
void obj_win_end_gate::draw_gates(Canvas& canvas) const {
  const Rect& camera = world().camera;
  const Vec2 size = Vec2{max_width, max_height} * camera_zoom();
  const double lower_edge = camera.top + camera.height() * lowered();
  canvas.draw_stretched(spr_gates.get(), Rect::at({camera.centre().x - size.x / 2, lower_edge - size.y}, size));
}

}  // namespace wf
