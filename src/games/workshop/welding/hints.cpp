/*
 * Helps the child along with spoken hints, pointing hands and tools that show their own use. A
 * tool or the sprayer reports that it is ready, which records whom to help and starts a wait for
 * either a demonstration or a hint. A demonstration moves the tool itself or carries a bulb to the
 * sprayer, while a hint only shows the drag and then waits to come again. `taken` breaks all of
 * this off, and the next report starts it anew.
 */
#include "games/workshop/welding/hints.hpp"

#include "core/progress/trains_data.hpp"
#include "games/workshop/welding/bulbs.hpp"
#include "games/workshop/welding/controller.hpp"
#include "games/workshop/welding/tools.hpp"
#include "services/ads/banner_rules.hpp"

namespace wf::welding {
namespace {

constexpr double demonstration_speed = 3;
// The torch's hand carries it from the nearer end of the seam a little way along it, and the child welds the rest.
constexpr double torch_run_speed = 1;
constexpr int torch_run_frames = 20;
constexpr double torch_hint_after_hand_over = 8;
// The hand's picture stands on its fingertip, which rests this far above the crack's middle, or below it under a banner
// at the top, and touches the crack as it bobs.
constexpr double fingertip_gap = 12;

}  // namespace

void PointingHand::on_create() {
  set_sprite(loadSprite("trains_game/ui/misc/spr_hand_point.png", "hand_for_point"));
  if (get_banner_pos(world()) == BannerPos::top_left) {
    angle = 180;
    // `point_at_crack` put the hand 12 px above the middle, so 24 px down leaves it 12 px below.
    // `rest` must be taken after this shift, as the bobbing is measured from it.
    pos.y += 2 * fingertip_gap;
  }
  rest = pos;
}

void PointingHand::on_step() {
  // Each step closes a tenth of the gap to 1, as from 0.5 to 0.55, so the hand fades in fast and
  // then slowly.
  opacity += (1 - opacity) * 0.1;
  if (!bobbing) {
    pos = rest;
    return;
  }
  pos.y += going_down ? 2 : -2;
  // At 2 px a step the hand turns at 12 px from rest, the first step beyond 10, which is just the
  // fingertip's gap. The direction comes from the side it is on, so it always turns back towards
  // rest.
  if (std::abs(pos.y - rest.y) > 10) going_down = pos.y < rest.y;
}

void PointingHand::on_draw(Canvas& canvas) { canvas.draw(sprite(), pos, {.angle = angle, .alpha = opacity}); }

void HintController::on_create() {
  first_run = world().state<TrainsData>().first_run_tutor_welding;
  if (first_run) point_at_crack(-3);
}

Ref<PointingHand> HintController::point_at_crack(double at_depth) {
  return create<PointingHand>(world().find<WeldingController>()->pos - Vec2{0, fingertip_gap}, at_depth);
}

void HintController::drop_pointers() {
  for (PointingHand& pointer : world().all<PointingHand>()) pointer.destroy();
}

void HintController::tool_ready(WeldingTool& ready) {
  tool = &ready;
  sprayer = {};
  // `handed_over` has already started a longer wait for this tool. The flag is used up here, so
  // that only this one report leaves that wait alone.
  if (std::exchange(hint_after_hand_over, false)) return;
  const std::size_t which = dynamic_cast<Torch*>(&ready) != nullptr ? 0 : 1;
  // On a first run each kind of tool is demonstrated once. When it is ready again, it falls
  // through to the ordinary hint.
  if (first_run && !shown[which]) {
    shown[which] = true;
    return until_demonstration.start(seconds(which == 0 ? 4 : 2.5));
  }
  if (ready.demonstrating()) return;
  until_hint.start(seconds(hinted[which] ? later_wait : first_wait));
}

void HintController::bulbs_ready(Sprayer& ready) {
  tool = {};
  sprayer = &ready;
  if (first_run) return until_demonstration.start(seconds(3));
  until_hint.start(seconds(8));
}

void HintController::handed_over(WeldingTool& handed) {
  tool = &handed;
  hint_after_hand_over = true;
  until_hint.start(seconds(torch_hint_after_hand_over));
}

void HintController::taken() {
  // Were the flag left set, the next `tool_ready` would return without starting any wait, although
  // the old one is stopped below.
  hint_after_hand_over = false;
  drop_pointers();
  until_demonstration.stop();
  until_hint.stop();
  hand.destroy();
  demonstrating = false;
}

void HintController::demonstrate() {
  const auto& stage = *world().find<WeldingController>();
  if (tool) {
    // The child already has the tool, or it is on its way out, so the demonstration is dropped and
    // not put off.
    if (tool->md || tool->leaving()) return;
    const auto& seam = stage.crack.seam;
    if (dynamic_cast<Torch*>(tool.get())) {
      // To the nearer end of the seam, and a little way along it towards the next point.
      voicePlay("help/ph_light_tutor_auto_repair_weld");
      for (PointingHand& pointer : world().all<PointingHand>()) pointer.bobbing = true;
      // A torch 300 px from `seam[0]` and 120 px from `seam[3]` starts at `seam[3]` and runs
      // towards `seam[2]`. At equal distances it starts at `seam[0]`.
      const bool from_end = distance(tool->tip(), seam[0]) > distance(tool->tip(), seam[3]);
      const std::vector<Vec2> path = from_end ? std::vector{seam[3], seam[2]} : std::vector{seam[0], seam[1]};
      return tool->demonstrate(path, distance(tool->tip(), path[0]) > 200 ? 9 : 4, torch_run_speed, torch_run_frames);
    }
    voicePlay("help/ph_light_tutor_auto_repair_polish");
    const auto nearest = std::ranges::min_element(
        seam, [&](Vec2 a, Vec2 b) { return distance(tool->tip(), a) < distance(tool->tip(), b); });
    return tool->demonstrate({*nearest}, 4, demonstration_speed);
  }
  if (!sprayer) return;
  demonstrating = true;
  for (PaintBulb& bulb : world().all<PaintBulb>()) {
    if (!bulb.fits()) continue;
    Ref<PaintBulb> carried = &bulb;
    hand = hand_builder(world(), bulb.pos,
                        DragHint{.drag_instance = carried,
                                 .target = sprayer->slot() - Vec2{100, 0},
                                 .on_down = {carried.get(), &Guided::guide_begin},
                                 .on_up = {this, [this, carried] {
                                             // The hand lets go: the bulb flies home while it fades.
                                             if (const auto drag = hand.as<obj_drag_hand>()) drag->drag_instance = {};
                                             // The bulb may be gone by the time the hand lets go,
                                             // which is why a `Ref` is captured and tested.
                                             if (carried) carried->guide_end();
                                             demonstrating = false;
                                             until_hint.start(seconds(8));
                                           }}});
  }
}

void HintController::hint() {
  const auto& stage = *world().find<WeldingController>();
  // A tool that is held or still moving gets no hint this time.
  if (tool && !tool->md && tool->at_rest()) {
    const bool torch_hint = dynamic_cast<Torch*>(tool.get()) != nullptr;
    hinted[torch_hint ? 0 : 1] = true;
    const Vec2 target = torch_hint ? (distance(tool->pos, stage.seam_end()) < distance(tool->pos, stage.seam_start())
                                          ? stage.seam_end()
                                          : stage.seam_start())
                                   : stage.pos;
    voicePlay(torch_hint ? "help/ph_light_tutor_repair_weld" : "help/ph_light_tutor_repair_polish");
    hand = hand_builder(world(), tool->pos, DragHint{.target = target});
    if (torch_hint) {
      const auto pointer = point_at_crack(-500);
      pointer->bobbing = true;
      pointer->vanish_after(2);
    }
  } else if (sprayer && !sprayer->loaded) {
    hinted[2] = true;
    for (PaintBulb& bulb : world().all<PaintBulb>()) {
      // A bulb in the child's hand, met before the fitting one, ends the search without a hint.
      if (bulb.md) break;
      if (!bulb.fits()) continue;
      voicePlay("help/ph_light_tutor_repair_color");
      hand = hand_builder(world(), bulb.pos, DragHint{.target = sprayer->slot()});
      break;
    }
  }
  // Starts the next wait even when no hint was given, so hints keep coming until `taken` stops the
  // timer.
  if (tool || sprayer) until_hint.start(seconds(later_wait));
}

}  // namespace wf::welding
