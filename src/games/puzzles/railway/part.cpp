/*
 * Gives the railway's parts their rules, sounds, touch frame and limits of movement on top of the
 * shared bar part. At the end of each step the base class goes first, then the touch frame is
 * fitted to the drawn size and the part is pushed off the banner where that applies. Two helpers
 * switch or query all such parts in the world at once.
 */
#include "games/puzzles/railway/part.hpp"

#include <fmt/format.h>

#include "campaigns/railway/scenery.hpp"

namespace wf::railway_puzzle {
namespace {

constexpr std::string_view sounds = "trains_game/sounds/";
constexpr double edge_margin = 10;
constexpr double banner_margin = 10;

constexpr double bar_depth = -20;
constexpr BarPart::Rules railway_rules{.snap_distance = 80,
                                       .drop = BarPart::Drop::last,
                                       .snap_speed = 100,
                                       .return_speed = 300,
                                       .closing_up_speed = 200,
                                       .bar_depth = bar_depth,
                                       .hinted_depth = bar_depth,
                                       .held_depth = -1,
                                       .held_depth_relative = true};

}  // namespace

RailwayPart::RailwayPart(Ref<PuzzleBoard> board, const Rules& rules, int ind, Sprite picture)
    : BarPart(std::move(board), rules, ind, std::move(picture), rules.bar_depth) {}

VehiclePart::VehiclePart(Ref<PuzzleBoard> board, int ind, Sprite picture, bool start_game_ad)
    : RailwayPart(std::move(board), railway_rules, ind, std::move(picture)), start_game_ad(start_game_ad) {}

void RailwayPart::cue(Cue cue) {
  switch (cue) {
    case Cue::taken: sndPlay(fmt::format("{}gc_drag_start", sounds)); break;
    case Cue::fits: sndPlay(fmt::format("{}gc_drag_success", sounds), {.exclusive = true}); break;
    case Cue::missed:
      // The switch is shared state, which the return from a pause turns off for a moment to keep
      // this quiet.
      if (switches().gc_drag_fail_on) sndPlay(fmt::format("{}gc_drag_fail", sounds), {.exclusive = true});
      break;
  }
}

void RailwayPart::touch_in_bar() {
  mask = Mask::of(loadSprite("trains_game/puzzle/spr_pzl_ramka.png", "spr_pzl_ramka"));
  scale = both(1);
}

void RailwayPart::keep_in_view() {
  const Rect all = view();
  // Half the size as drawn, plus the margin: 200 pixels wide at scale 0.5 gives 50 + 10 = 60.
  const Vec2 half = sprite().size() * drawn().scale / 2 + Vec2{edge_margin, edge_margin};
  // The outer maximum wins when the limits clash, so the place in the bar outranks the right edge,
  // and below, the top edge outranks the bottom.
  pos.x = std::max(bar_place.x, std::min(pos.x, all.right - half.x));
  pos.y = std::max(all.top + half.y, std::min(pos.y, all.bottom - half.y));
}

void RailwayPart::on_end_step() {
  BarPart::on_end_step();
  // The frame grows with the part, so that a big piece is as easy to take as it looks.
  if (md) scale = both(drawn().scale.x / bar_scale());
  if (clear_of_banner()) {
    ins_out_of_square(*this, get_banner_square(world()), banner_margin, sprite(), drawn().scale);
  }
}

void RailwayPart::on_room_start() {
  if (!world().room_kept || !md) return;
  bool& fail_sound = switches().gc_drag_fail_on;
  // The release below may cue a miss. The old value is kept and put back, so a sound that was
  // already off stays off.
  const bool was_on = std::exchange(fail_sound, false);
  on_release();
  fail_sound = was_on;
}

void RailwayPart::on_draw(Canvas& canvas) {
  // The object's own scale belongs to the touch frame, so the picture takes its scale from the
  // drawn placement.
  const Placement place = drawn();
  canvas.draw(figure, place.pos, {.scale = place.scale});
}

void set_parts_active(World& world, bool active) {
  for (RailwayPart& part : world.all<RailwayPart>()) part.active = active;
}

bool any_part_moving(World& world) {
  return std::ranges::any_of(world.all<RailwayPart>(), [](const RailwayPart& part) { return part.following(); });
}

}  // namespace wf::railway_puzzle
