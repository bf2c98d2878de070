/*
 * Passes water from the hose to the can to the flowers, with the can's state telling full from
 * empty. The hose hides the can while filling it, and the can hangs over a flower while it pours;
 * the end of each animation settles the can and sends it home. The hose also makes one puddle at a
 * time and keeps its id in its record, so that a later visit can bring a puddle back.
 */
#include "games/greenhouse/yard/toys/water.hpp"

namespace wf::greenhouse {
namespace {

constexpr Vec2 pouring_offset{150, -100};  // from the flower
constexpr double pouring_tilt = 30;
constexpr double straightening_time = 0.5;
constexpr int first_wet_frame = 2;

}  // namespace

void obj_bailer::pour_over(const Instance& flower) {
  hand_over();
  depth = flower.depth - 1;
  angle = pouring_tilt;
  pos = flower.pos + pouring_offset;
  figure.play("action");
  snd("gh_objects_can");
}

void obj_bailer::on_animation_end() {
  if (!playing("action")) return;
  settle(off);
  tween_angle(angle, 0, straightening_time);
  fly_home();
}

bool obj_flower_base::on_action(obj_interactive_drag& item) {
  auto* can = dynamic_cast<obj_bailer*>(&item);
  if (!can || can->state != on) return false;
  can->pour_over(*this);
  hand_over();
  figure.play("action_on");
  snd("gh_objects_flower");
  return true;
}

void obj_flower_base::on_animation_end() {
  if (occupied()) set_free();
  obj_interactive_drag::on_animation_end();
}

void obj_hose::restore(const Record& record) {
  obj_interactive::restore(record);
  // Only the fact that an id was stored matters: make_puddle creates a new puddle and stores its
  // id instead.
  left_a_puddle = record.water.value_or(no_id) != no_id;
}

void obj_hose::on_first_frame() {
  show_pose();
  set_sound(state == on);
}

void obj_hose::set_sound(bool running) {
  if (!running) return gush.stop();
  if (!gush) gush = snd("gh_objects_hose", {.loop = true});
}

// Unlike the other toys, it does not bring the lever's hint back.
void obj_hose::on_release() {
  if (end_press() && is_click && toggle()) set_sound(playing("action_on"));
}

void obj_hose::on_step() {
  obj_interactive::on_step();
  if (!water && (state == on || left_a_puddle) && figure.frame >= first_wet_frame) make_puddle();
}

void obj_hose::make_puddle() {
  left_a_puddle = false;
  // Wiping the puddle away destroys it, and this callback then clears the stored id.
  water = create<obj_water>(bone_pos("bone_stain"), depth + 1, Callback{this, [this] { save_water(no_id); }});
  // With the hose off the puddle is a remembered one, so it lies fully spread at once.
  if (state == off) water->settle(Spill::spread);
  save_water(static_cast<std::int64_t>(water->id()));
}

void obj_hose::save_water(std::int64_t id) const {
  change_record(*this, [id](Record& record) { record.water = id; });
}

bool obj_hose::on_action(obj_interactive_drag& item) {
  auto* can = dynamic_cast<obj_bailer*>(&item);
  if (!can || can->state != off) return false;
  bailer = can;
  can->vanish();
  figure.play("action_bailer");
  return true;
}

void obj_hose::on_animation_end() {
  if (!playing("action_bailer")) return obj_interactive::on_animation_end();
  bailer->settle(on);
  bailer->fly_home_from(bone_pos("bone_item_fly"));
  // Filling took the place of the hose's own animation, so the running or resting one is picked
  // again by state.
  figure.play(state == on ? "action_on" : "idle_off");
  set_sound(state == on);
}

}  // namespace wf::greenhouse
