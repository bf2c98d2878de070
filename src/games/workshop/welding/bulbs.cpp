#include "games/workshop/welding/bulbs.hpp"

#include "campaigns/railway/voices.hpp"
#include "core/progress/trains_data.hpp"
#include "games/workshop/welding/controller.hpp"
#include "games/workshop/welding/hints.hpp"

namespace wf::welding {
namespace {
constexpr DockingTool::Rules bulb_rules{.docking_distance = PaintBulb::slot_reach,
                                        .docking_speed = 25,
                                        .return_speed = 64,
                                        .hanging_up_speed = 64,
                                        .lifted_by = 10};
constexpr double bulb_below_top = 80;  // beyond half its height
constexpr double bulb_off_edges = 10;
}  // namespace

PaintBulb::PaintBulb(Ref<Sprayer> sprayer, Colour colour)
    : DockingTool(bulb_rules), colour(colour), sprayer(std::move(sprayer)) {}

void PaintBulb::on_create() {
  DockingTool::on_create();
  set_sprite(loadSprite("trains_game/welding/white_colour.png", "spr_bulb_white_tr"));
  glass = loadSprite("trains_game/welding/bulb.png", "spr_bulb_tr");
  mask = Mask::of(builtin("spr_bulb_mask"));
  mt_prec = true;
}

Vec2 PaintBulb::docked_place() const { return sprayer ? sprayer->slot() : pos; }

std::optional<Vec2> PaintBulb::wanted_at() const {
  if (!fits()) return std::nullopt;
  return sprayer->slot();
}

// Unlike a nozzle's, a bulb's reach holds its edge: let go just that far from the slot, it goes in.
bool PaintBulb::lands() const {
  const std::optional<Vec2> wanted = wanted_at();
  return wanted && at_most(distance(tip(), *wanted), slot_reach);
}

void PaintBulb::on_step() {
  DockingTool::on_step();
  if (!md) return;
  // Carried, it stays right of its place in the bar and clear of the view's top.
  const Vec2 half = glass.size() / 2;
  const Rect all = view();
  pos.x = std::clamp(pos.x, std::min(start_pos().x, all.right - half.x - bulb_off_edges),
                     all.right - half.x - bulb_off_edges);
  pos.y = std::clamp(pos.y, std::min(all.top + half.y + bulb_below_top, all.bottom - half.y - bulb_off_edges),
                     all.bottom - half.y - bulb_off_edges);
}

void PaintBulb::on_draw(Canvas& canvas) {
  canvas.draw(sprite(), pos, {.tint = colour, .alpha = alpha});
  canvas.draw(glass, pos, {.alpha = alpha});
}

// The demonstration stops short of the slot, and the bulb flies home.
void PaintBulb::on_guide_end() { go_home(); }

void PaintBulb::on_taken() { world().find<WeldingController>()->hints->taken(); }

void PaintBulb::on_chosen() {
  busy = true;
  for (PaintBulb& bulb : world().all<PaintBulb>()) bulb.busy = true;
  voice_inspiration(world(), true);
  TrainsData& record = world().state<TrainsData>();
  if (record.first_run_tutor_welding) {
    record.first_run_tutor_welding = false;
    record.set_json();
  }
}

void PaintBulb::on_docked() {
  if (sprayer) sprayer->approach();
  for (PaintBulb& bulb : world().all<PaintBulb>()) bulb.destroy();
  for (PaintClouds& cloud : world().all<PaintClouds>()) cloud.destroy();
}

}  // namespace wf::welding
