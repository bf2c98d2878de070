/*
 * Takes the repair from the bare mended seam to the painted vehicle. Three clouds grow one after
 * another, a drop of colour fades in over the last, and that creates one sprayer, which lays out
 * the bulbs and drives in. From there control passes along the callbacks of move_to(): arrival
 * reports to the hints, approach() leads to run(), run() steps back through the seam's points, and
 * leave() sends the vehicle off. The controller is looked up in the world at these steps, so it
 * has to outlive the sprayer.
 */
#include "games/workshop/welding/sprayer.hpp"

#include <fmt/format.h>

#include "campaigns/railway/voices.hpp"
#include "core/helpers/values.hpp"
#include "core/progress/trains_data.hpp"
#include "games/workshop/welding/bulbs.hpp"
#include "games/workshop/welding/controller.hpp"
#include "games/workshop/welding/damage_layer.hpp"
#include "games/workshop/welding/hints.hpp"
#include "games/workshop/welding/tools.hpp"
#include "services/ads/banner_rules.hpp"

namespace wf::welding {
namespace {

constexpr double enter_speed = 25;
constexpr double approach_speed = 40;
constexpr double spray_speed = 6;
constexpr double turn_step = 0.25;  // of the sprayer's width a frame
constexpr double sprayer_depth = -50;
constexpr double bulb_depth = -100;
constexpr double bar_width = 150;

}  // namespace

void PaintClouds::on_create() {
  for (int i = 0; i < 3; ++i)
    clouds[static_cast<std::size_t>(i)] =
        loadSprite(fmt::format("trains_game/welding/cloud/spr_cloud{}.png", i + 1), fmt::format("spr_cloud_{}", i + 1));
  until_bubble.start(1);
}

void PaintClouds::bubble() {
  snd("bubble_disappearance");
  if (++bubbles < 3) until_bubble.start(seconds(0.25));
}

void PaintClouds::on_step() {
  // One cloud at a time: its alpha goes 0.8, 0.96, 0.992 and so on, and the next starts once this
  // one is nearly 1. The return keeps the drop hidden until the third is done.
  if (grown < 3) {
    auto& a = alpha[static_cast<std::size_t>(grown)];
    auto& s = scale[static_cast<std::size_t>(grown)];
    a += (1 - a) * 0.8;
    s += (0.32 - s) * 0.8;
    if (nearly(a, 1)) ++grown;
    return;
  }
  drop_alpha += (1 - drop_alpha) * 0.5;
  // drop_alpha stays near 1 on later frames, so without the flag a new sprayer would be created on
  // each of them.
  if (!sprayer_made && nearly(drop_alpha, 1)) {
    sprayer_made = true;
    if (!world().state<TrainsData>().first_run_tutor_welding) voicePlay(one_take(world(), "lets/ph_lets_color_", 2));
    create<Sprayer>(Vec2{view().right + 100, view().bottom - 290}, sprayer_depth, colour);
  }
}

void PaintClouds::on_draw(Canvas& canvas) {
  const std::array<Vec2, 3> at{pos, pos + Vec2{25, -25}, pos + Vec2{80, -80}};
  for (std::size_t i = 0; i < 3; ++i) canvas.draw(clouds[i], at[i], {.scale = {scale[i], scale[i]}, .alpha = alpha[i]});
  if (grown == 3)
    canvas.draw(loadSprite("trains_game/welding/cloud/spr_drop_2.png", "spr_drop"), at[2],
                {.scale = {0.375, 0.375}, .tint = colour, .alpha = drop_alpha});
}

void Sprayer::on_create() {
  set_sprite(loadSprite("trains_game/welding/instruments/painting.json", "spr_pulver"));
  figure.play("idle");
  for (const char* slot : {"color1", "color_top_1", "jet_0"}) figure.set_slot_colour(slot, colour);
  slot_picture = loadSprite("trains_game/welding/bulb_slot.png", "spr_contour_bulb");
  create<WeldingHose>(pos, depth + 0.1, this, "spr_hose_pulver", Vec2{42, 100});
  auto colours = color_combination(world().find<WeldingController>()->paint.combination);
  for (int round = 0; round < 3; ++round) random().shuffle(colours);
  const double top = view().top + (equals_to_oneof(get_banner_pos(world()), BannerPos::none, BannerPos::bottom_left,
                                                   BannerPos::bottom_right)
                                       ? 64
                                       : 160);
  for (std::size_t i = 0; i < colours.size(); ++i)
    create<PaintBulb>(Vec2{view().left + 70, top + 150.0 * static_cast<double>(i)}, bulb_depth, this, colours[i]);
  if (world().state<TrainsData>().first_run_tutor_welding) voicePlay("help/ph_light_tutor_auto_repair_color");
  move_to({view().right - 100, pos.y}, enter_speed,
          [this] { world().find<WeldingController>()->hints->bulbs_ready(*this); });
}

void Sprayer::on_step() {
  // It turns round over a few frames.
  scale.x = wf::approach(scale.x, facing, turn_step);
  // loaded is already set while the sprayer flies to the seam, but the spray phase begins only on
  // arrival, in approach().
  if (loaded && !painted) world().find<WeldingController>()->damage->spray_at(jet());
}

void Sprayer::on_draw(Canvas& canvas) {
  draw_self(canvas);
  if (loaded) return;
  canvas.draw(slot_picture, slot());
  canvas.fill({view().left, view().top, view().left + bar_width, view().bottom}, {colours::black, 0.5});
}

void Sprayer::approach() {
  loaded = true;
  const auto& stage = *world().find<WeldingController>();
  // It sprays from the seam's end back to its start with its jet in front.
  facing = stage.seam_start().x > stage.seam_end().x ? -1 : 1;
  // jet() - pos turns a goal for the jet into one for the sprayer, and it uses facing, which must
  // therefore be set first. For a seam end at (500, 300), facing 1 gives (650, 270) and facing -1
  // gives (350, 270).
  move_to(stage.seam_end() - (jet() - pos), approach_speed, [this] {
    figure.play("action");
    snd("gc_paint_spray");
    world().find<WeldingController>()->damage->begin(Phase::spray);
    run(2);
  });
}

// Started with 2 at the seam's end, it visits points 2, 1 and 0 and then leaves. The test for 0
// comes before the subtraction, as an unsigned point would wrap round.
void Sprayer::run(std::size_t point) {
  const auto& stage = *world().find<WeldingController>();
  move_to(stage.crack.seam[point] - (jet() - pos), spray_speed, [this, point] {
    if (point > 0) return run(point - 1);
    leave();
  });
}

void Sprayer::leave() {
  figure.play("idle");
  // Stops on_step() from spraying on the way out, since loaded stays true.
  painted = true;
  world().find<WeldingController>()->damage->begin(Phase::done);
  move_to({view().right + 200, view().top + view().height() / 2}, enter_speed, [this] {
    world().find<WeldingController>()->drive_off();
    destroy();
  });
}

}  // namespace wf::welding
