/*
 * Rinses the brushed boat with a round jet that hangs off the arm's bone. Each spray samples the
 * shared soap list, turns brushed cells under the jet to rinsed, bursts nearby bubbles and wipes
 * the foam surface in the same circle. Letting go after the goal reports the rinse as done and
 * clears the remaining bubbles, and once the arm is gone the boat and its lift go down.
 */
#include "games/wash/island/water_arm.hpp"

#include "games/wash/island/bubbles_and_stars.hpp"

namespace wf::island_wash {
namespace {

using State = SoapCell::State;

constexpr ArmTraits water_arm{
    .skeleton = {"island_game/dock/waterarm_01.json", "spr_cleanwash"},
    .bone = "waterpush",
    .bone_along_x = true,
    .rest_x = 840,
    .min_x = 400,
    .max_x = 1050,
    .touch_top = 242,
    .touch_bottom = 478,
    .banner_top = 262,
    .banner_margin = 200,
    .value_top = 621,
    .value_bottom = 933,
    .angle_top = -110,
    .angle_bottom = -60,
    .working = "jet_3",
    .spraying = "jet_1",
    .plain_sound = "gc_wash_waterspray",
    .over_sound = "gc_wash_waterspray_over",
    .sway = {700, 800, 750, -80, 2, 780, -70, -2, 720, -60},
    .held_goal = 80,
};

constexpr double water_demo_reach = 200;
constexpr double water_hand_after = 0.9;
constexpr int water_star_odds = 16;
constexpr int rinse_star_odds = 11;
constexpr double water_burst_speed = 2;
constexpr double rinse_burst_speed = 2.5;

}  // namespace

WaterArm::WaterArm(Ref<BoatWash> wash) : WashArm(water_arm, std::move(wash)) {}

// The jet points 90 degrees off the bone: at a bone_angle of -60 it lands jet_length away in
// direction -150.
Vec2 WaterArm::target() const { return tool_pos() + polar(jet_length, bone_angle - 90); }

void WaterArm::appeared() {
  if (wash && wash->barrel) wash->barrel->show("water_appear");
}

void WaterArm::pressed() {
  if (wash && wash->barrel) wash->barrel->show("water_action");
}

void WaterArm::let_go() {
  figure.play("jet_3");
  restart_from_setup();
}

void WaterArm::released_early() {
  if (wash && wash->barrel) wash->barrel->show("water_idle");
}

void WaterArm::goal_released() {
  if (!wash) return;
  if (wash->barrel) wash->barrel->show("water_hide");
  wash->rinse_done();
  for (std::size_t index = 0; index < wash->ds_soap_list.size(); index += BoatWash::sample_step) {
    if (one_in(random(), rinse_star_odds)) create<Twinkle>(wash->ds_soap_list[index].corner, -11);
  }
  // Bubbles the jet never reached are burst here; those already bursting are left to finish.
  for (Bubble& bubble : world().all<Bubble>()) {
    if (!bubble.bursting()) bubble.burst(rinse_burst_speed);
  }
}

bool WaterArm::spray() {
  const Vec2 jet = target();
  bool over_boat = false;
  for (std::size_t index = 0; index < wash->ds_soap_list.size(); index += BoatWash::sample_step) {
    SoapCell& cell = wash->ds_soap_list[index];
    if (!covers(cell.corner)) continue;
    // Any sampled cell under the jet counts as boat, whatever its state, so the animation and the
    // result do not depend on progress.
    over_boat = true;
    // Cells that are only soaped are passed over: the brush must have reached them before water
    // has an effect.
    if (cell.state != State::brushed) continue;
    cell.state = State::rinsed;
    if (one_in(random(), water_star_odds)) create<Twinkle>(cell.corner, -11);
    // One sampled cell stands for the whole step, which keeps the progress on the scale of the
    // full list. With a step of 4, each rinsed sample would add 4.
    wash->end_wash_prog += static_cast<int>(BoatWash::sample_step);
  }
  for (Bubble& bubble : world().all<Bubble>()) {
    if (!bubble.bursting() && distance(bubble.pos, jet) <= jet_radius) bubble.burst(water_burst_speed);
  }
  if (wash->surf) {
    Canvas& canvas = world().graphics().canvas();
    // The circle has the centre and radius that covers() uses, so the foam vanishes where cells
    // are rinsed.
    wash->surf.wipe(canvas, [&] { canvas.fill_circle(jet, jet_radius, {}); });
  }
  reach_goal_if(wash->end_wash_prog);
  const std::string_view jet_animation = over_boat ? "jet_2" : "jet_1";
  // Played only on a change; otherwise every spray would start the animation again from its
  // beginning.
  if (figure.animation() != jet_animation) figure.play(jet_animation);
  return over_boat;
}

bool WaterArm::demo_step() {
  end_move_pos = {demo_x, start_move_pos.y + water_demo_reach};
  pos.x = approach(pos.x, end_move_pos.x, demo_x_step);
  bone_value = approach(bone_value, end_move_pos.y, demo_x_step);
  return pos.x == end_move_pos.x;
}

void WaterArm::demo_end() {
  alpha_hand = water_hand_after;
  figure.play("jet_3");
}

void WaterArm::gone() {
  if (!wash) return;
  if (wash->boat) wash->boat->lower();
  if (wash->lift) wash->lift->figure.play("liftdown");
  sndPlay("island_game/sound/game/gc_platform_down");
}

}  // namespace wf::island_wash
