/*
 * Runs the mini lift as a state machine. `drive` sets it rolling, and each rolling step checks for
 * the room's edge and, while there is no load, for a box. A box leads through picking_up and
 * raising back to standing; the edge leads through leaving, returning and lowering, with the load
 * destroyed out of sight. `stand` is where these paths meet, and `on_stop` is called from there.
 */
#include "games/city_games/boxes/lift.hpp"

#include "core/helpers/values.hpp"
#include "core/vehicles/catalogue.hpp"
#include "games/city_games/ending.hpp"

namespace wf::city_games {
namespace {

constexpr std::string_view idle_down = "idle_0";
constexpr std::string_view idle_up = "idle_up";
constexpr std::string_view action_move_down = "idle_1";
constexpr std::string_view action_move_up = "idle_1_up";
constexpr std::string_view action_up = "action_up";
constexpr std::string_view action_down = "action_down";

constexpr double move_speed = 10;
constexpr double fork_reach = 50;
constexpr double edge_zone = 100;      // of the room, where it takes over from the child
constexpr double turning_point = 200;  // beyond the view

struct Wheel {
  std::string_view bone;
  double radius;
};
constexpr Wheel wheels[] = {{"wheel_front", 54}, {"wheel_rear", 46}};

}  // namespace

void obj_arrow_control_ts::on_create() {
  set_sprite(get_transport_animation(world(), vehicles::mini_lift));
  play_or_finish(*this, idle_down);
  last_x = pos.x;
}

bool obj_arrow_control_ts::drive() {
  if (state != State::standing || finished()) return false;
  state = State::driving;
  figure.play(load ? action_move_up : action_move_down);
  return true;
}

void obj_arrow_control_ts::halt() {
  if (state == State::driving) stand();
}

void obj_arrow_control_ts::stand() {
  state = State::standing;
  figure.play(load ? idle_up : idle_down);
  on_stop();
}

void obj_arrow_control_ts::on_step() {
  if (state == State::driving) roll_on();
  if (!load && equals_to_oneof(state, State::standing, State::driving)) look_for_box();
  sound_engine();
}

// The wheels turn with the road and not with the animations, so that they never slip, nor jump when it stops.
void obj_arrow_control_ts::on_end_step() {
  // Dividing by the signed scale makes forward travel positive on both headings. At scale 0.7 a
  // step of 10 adds about 14.3, which turns a wheel of radius 54 by about 15 degrees; mirrored to
  // -0.7, a step of -10 adds the same.
  rolled += (pos.x - std::exchange(last_x, pos.x)) / scale.x;
  for (const Wheel& wheel : wheels) figure.override_bone(wheel.bone, {.angle = -to_degrees(rolled / wheel.radius)});
}

void obj_arrow_control_ts::on_animation_end() {
  if (equals_to_oneof(state, State::raising, State::lowering)) stand();
}

void obj_arrow_control_ts::roll_on() {
  pos.x += heading * move_speed;
  // In a room 1000 wide, heading right, it takes over once x passes 900.
  const double to_edge = heading > 0 ? world().room().size.x - pos.x : pos.x;
  if (to_edge < edge_zone) auto_move_behind_the_screen();
}

void obj_arrow_control_ts::look_for_box() {
  Ref<obj_arrow_control_item> nearest;
  for (obj_arrow_control_item& box : world().all<obj_arrow_control_item>()) {
    if (!nearest || distance(pos, box.pos) < distance(pos, nearest->pos)) nearest = &box;
  }
  if (!nearest || std::abs(nearest->pos.x - nearest->seat_on(*this).x) > fork_reach) return;
  // `stand` must come first: it sets the state to standing, which would undo picking_up, and
  // reports the halt through `on_stop`.
  stand();
  state = State::picking_up;
  load = nearest;
  load->box_to_lift(*this, {this, [this] { move_fork(State::raising, action_up); }});
}

void obj_arrow_control_ts::move_fork(State movement, std::string_view animation) {
  state = movement;
  snd("tmg_g45_mini_lift_fork");
  play_or_finish(*this, animation);
}

void obj_arrow_control_ts::auto_move_behind_the_screen() {
  state = State::leaving;
  // An empty lift also shows a raised fork, as the trip ends with action_down either way.
  if (!load) figure.play(action_move_up);
  const double far_x = heading > 0 ? view().right + turning_point : view().left - turning_point;
  move_to({far_x, pos.y}, move_speed, [this, start = pos] { come_back(start); });
}

void obj_arrow_control_ts::come_back(Vec2 place) {
  state = State::returning;
  scale.x = -scale.x;
  load.destroy();
  move_to(place, move_speed, [this] {
    // The heading turns here, back at the old spot near the edge: `roll_on` then measures to the
    // far side, so the lift does not leave again at once.
    heading = -heading;
    move_fork(State::lowering, action_down);
  });
}

void obj_arrow_control_ts::sound_engine() {
  if (state == State::lowering) return;
  const bool moving = equals_to_oneof(state, State::driving, State::leaving, State::returning);
  Sound& wanted = moving ? snd_move : snd_idle;
  if (wanted) return;
  (moving ? snd_idle : snd_move).stop();
  wanted = snd(moving ? "tmg_g45_mini_lif_move" : "tmg_g45_mini_lif_engine");
}

}  // namespace wf::city_games
