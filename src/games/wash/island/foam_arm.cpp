/*
 * Lays soap on the boat from an arm the player drags. Each spray re-aims a cone at the nozzle,
 * turns the clean cells of the wash's shared soap list inside it to soaped, adds them to the
 * shared progress count and throws bubbles. The handlers around it switch the barrel's animation
 * as the arm appears, is pressed or is let go. When the arm is gone, the wash is told that foaming
 * is done.
 */
#include "games/wash/island/foam_arm.hpp"

namespace wf::island_wash {
namespace {

using State = SoapCell::State;

constexpr ArmTraits foam_arm{
    .skeleton = {"island_game/dock/foamarm_.json", "spr_foam_hand"},
    .bone = "foamjet",
    .rest_x = 840,
    .min_x = 350,
    .max_x = 1000,
    .touch_top = 140,
    .touch_bottom = 467,
    .banner_top = 220,
    .banner_margin = 100,
    .value_top = -350,
    .value_bottom = -1000,
    .angle_top = -180,
    .angle_bottom = -140,
    .working = "jet_2",
    .spraying = "jet_2",
    .plain_sound = "gc_wash_soapspray",
    .over_sound = "gc_wash_soapspray_over",
    .sway = {-820, -520, -650, -180, -4, -800, -160, 4, -600, -140},
    .held_goal = 90,
};

constexpr double foam_demo_reach = -200;
constexpr double nozzle_reach = 180;
constexpr double foam_turn = 130;
constexpr int foam_bubbles = 40;
constexpr double demo_strip = 10;

ParticleType foam_bubble(const Sprite& picture, double direction) {
  // Bubbles fan out 60 degrees to either side: a direction of -140 gives -200 to -80.
  return {.sprite = picture,
          .life = {5, 20},
          .speed = {10, 20},
          .acceleration = -0.5,
          .speed_wobble = 0.5,
          .direction = {direction - 60, direction + 60},
          .turn = 2,
          .size = {0.05, 0.5},
          .size_wobble = 0.2};
}

}  // namespace

FoamArm::FoamArm(Ref<BoatWash> wash) : WashArm(foam_arm, std::move(wash)) {}

void FoamArm::on_create() {
  WashArm::on_create();
  trigger = create<SprayArea>(pos, depth + 1);
  bubbles = create<Spray>(pos, depth - 1, this);
}

void FoamArm::appeared() {
  if (wash && wash->barrel) wash->barrel->show("foam_appear");
}

void FoamArm::pressed() {
  if (wash && wash->barrel) wash->barrel->show("foam_action");
}

void FoamArm::released_early() {
  if (wash && wash->barrel) wash->barrel->show("foam_idle");
}

void FoamArm::goal_released() {
  if (wash && wash->barrel) wash->barrel->show("foam_hide");
}

void FoamArm::aim() {
  trigger->pos = tool_pos() + polar(nozzle_reach, bone_angle);
  trigger->angle = bone_angle + foam_turn;
  // The cone is a snapshot that covers() tests against, so it is only as fresh as the last aim().
  cone = trigger->shape();
}

bool FoamArm::covers(Vec2 point) const { return cone.contains(point); }

bool FoamArm::spray() {
  // This must come first: the nozzle and the cone used below are both set by aim().
  aim();
  const Vec2 nozzle = trigger->pos;
  bool over_boat = false;
  for (SoapCell& cell : wash->ds_soap_list) {
    if (!covers(cell.corner)) continue;
    // Set before the state is tested, so foam over cells that are already soaped still counts as
    // over the boat.
    over_boat = true;
    // Only the step from clean to soaped counts, so spraying a cell again adds no progress.
    if (cell.state == State::clean) {
      cell.state = State::soaped;
      ++wash->soap_prog;
    }
  }
  reach_goal_if(wash->soap_prog);
  const ParticleType bubble =
      foam_bubble(loadSprite("island_game/wash/spr_wash-bubble-2.png", "spr_buble"), bone_angle);
  if (amd) {
    bubbles->particles.burst_along(bubble, nozzle - polar(demo_strip, bone_angle), nozzle, foam_bubbles);
  } else {
    bubbles->particles.burst(bubble, nozzle, foam_bubbles);
  }
  return over_boat;
}

bool FoamArm::demo_step() {
  end_move_pos = {demo_x, start_move_pos.y + foam_demo_reach};
  pos.x = approach(pos.x, end_move_pos.x, demo_x_step);
  bone_value = approach(bone_value, end_move_pos.y, demo_x_step);
  // The demonstration ends on x alone; bone_value may still be short of its target.
  return pos.x == end_move_pos.x;
}

void FoamArm::demo_end() {
  restart_from_setup();
  figure.play("jet_2");
}

void FoamArm::gone() {
  trigger.destroy();
  if (wash) wash->foam_done();
}

}  // namespace wf::island_wash
