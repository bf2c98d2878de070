/*
 * Steers the turning brush over the soaped boat and turns soaped cells into brushed ones. Each
 * call of spray first aims the head, then tests a quarter of the shared cell list against it, adds
 * to the wash's brush_prog and hands that to the goal check. Cell states carry the progress, while
 * scrub wipes the drawn stamps from the wash surface. Once the arm has gone it calls brush_done,
 * which brings in the water arm.
 */
#include "games/wash/island/brush_arm.hpp"

#include <cmath>

#include "games/wash/island/bubbles_and_stars.hpp"

namespace wf::island_wash {
namespace {

using State = SoapCell::State;

// The brush reaches as the foam does, from a little further right.
constexpr ArmTraits brush_arm{
    .skeleton = {"island_game/dock/cleanarm_.json", "spr_cleanarm"},
    .bone = "cleanarm",
    .rest_x = 870,
    .min_x = 450,
    .max_x = 920,
    .touch_top = 140,
    .touch_bottom = 467,
    .banner_top = 220,
    .banner_margin = 240,
    .value_top = -350,
    .value_bottom = -1000,
    .angle_top = -180,
    .angle_bottom = -140,
    .working = "action",
    .spraying = "action",
    .plain_sound = "gc_wash_brushrotation",
    .over_sound = "gc_wash_brushrotation_over",
    .sway = {-820, -550, -650, -180, -4, -800, -160, 4, -600, -140},
    .held_goal = 90,
};

constexpr double brush_demo_reach = -500;
constexpr double brush_demo_step = 10;
constexpr double brush_demo_angle = -160;
constexpr double brush_reach = 150;
constexpr double brush_turn = 90;
constexpr double fleck_line_end = 350;
constexpr int fleck_odds = 11;
constexpr int demo_fleck_odds = 31;
constexpr int brush_bubble_odds = 6;
constexpr double scrub_pitch = 24;
constexpr double scrub_scale = 0.65;

ParticleType brush_fleck(const Sprite& picture) {
  return {.sprite = picture,
          .life = {15, 30},
          .speed = {5, 15},
          .acceleration = -1,
          .speed_wobble = 1,
          .turn = 2,
          .size = {0.05, 0.5},
          .size_wobble = 0.2};
}

}  // namespace

BrushArm::BrushArm(Ref<BoatWash> wash) : WashArm(brush_arm, std::move(wash)) {}

void BrushArm::on_create() {
  WashArm::on_create();
  trigger = create<BrushHead>(pos, depth + 1);
  flecks = create<Spray>(pos, depth + 1, this);
}

void BrushArm::appeared() { set_volumes(1, 0); }

void BrushArm::goal_released() { figure.speed = 0; }

// The shape is taken only after trigger has moved and turned, since covers and scrub test this
// stored head. Its centre lies 150 units along the bone's direction, so with a radius of 125 it
// spans 25 to 275 units from the tool.
void BrushArm::aim() {
  trigger->pos = tool_pos() + polar(brush_reach, bone_angle);
  trigger->angle = bone_angle + brush_turn;
  head = trigger->shape();
}

bool BrushArm::covers(Vec2 point) const { return head.contains(point); }

bool BrushArm::spray() {
  aim();
  const Vec2 base = tool_pos();
  const ParticleType fleck = brush_fleck(loadSprite("island_game/wash/spr_wash-bubble-2.png", "spr_buble"));
  bool over_boat = false;
  for (std::size_t index = 0; index < wash->ds_soap_list.size(); index += BoatWash::sample_step) {
    SoapCell& cell = wash->ds_soap_list[index];
    if (!covers(cell.corner)) continue;
    over_boat = true;
    if (one_in(random(), amd ? demo_fleck_odds : fleck_odds)) {
      flecks->particles.burst_along(fleck, base + polar(brush_reach, bone_angle),
                                    base + polar(fleck_line_end, bone_angle), 1);
    }
    // Cells already brushed still count as boat under the brush and may throw flecks, but only a
    // soaped one goes further, so no cell is counted twice.
    if (cell.state != State::soaped) continue;
    cell.state = State::brushed;
    if (one_in(random(), brush_bubble_odds)) create<Bubble>(cell.corner, wash->depth - 1);
    // One sampled cell stands for four, which keeps brush_prog on the scale of the whole list: 50
    // brushed samples read as 200 cells.
    wash->brush_prog += static_cast<int>(BoatWash::sample_step);
    if (amd) scrub();
  }
  reach_goal_if(wash->brush_prog);
  if (md) scrub();
  return over_boat;
}

void BrushArm::scrub() {
  if (!wash->surf || !trigger) return;
  const std::optional<Rect> box = head.box();
  if (!box) return;
  Canvas& canvas = world().graphics().canvas();
  const Sprite stamp = loadSprite("island_game/wash/spr_wash-soapsuds-5.png", "spr_soap");
  wash->surf.wipe(canvas, [&] {
    // Starts on a multiple of 24 at or before the box's edge, such as 96 for an edge at 100, so
    // the stamps fall on the same room points wherever the head is.
    for (double x = std::floor(box->left / scrub_pitch) * scrub_pitch; x <= box->right; x += scrub_pitch) {
      for (double y = std::floor(box->top / scrub_pitch) * scrub_pitch; y <= box->bottom; y += scrub_pitch) {
        if (!head.contains({x, y})) continue;
        canvas.draw(stamp, {x, y}, {.scale = both(scrub_scale), .angle = 1.0 * random().whole(0, 360)});
      }
    }
  });
}

bool BrushArm::demo_step() {
  end_move_pos = {pos.x, start_move_pos.y + brush_demo_reach};
  bone_value = approach(bone_value, end_move_pos.y, brush_demo_step);
  // The angle closes a tenth of its gap at a time, from -180 to -178 and then -176.2, but only
  // bone_value decides when the demo ends.
  bone_angle += (brush_demo_angle - bone_angle) / 10;
  return bone_value == end_move_pos.y;
}

void BrushArm::gone() {
  trigger.destroy();
  if (wash) wash->brush_done();
}

}  // namespace wf::island_wash
