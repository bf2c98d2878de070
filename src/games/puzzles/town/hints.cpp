#include "games/puzzles/town/hints.hpp"

namespace wf::puzzles {
namespace {

constexpr double tutorial_retry_seconds = 0.7;

}  // namespace

void TownPuzzleHints::drag_begins(const BarPart& grabbed) {
  until_tutorial.stop();
  idle_hint.stop();
  if (const auto other = taken_over<BarPart>(grabbed)) other->put_back();
}

void TownPuzzleHints::released() {
  if (!is_tutorial) rearm(idle_hint);
}

void TownPuzzleHints::part_returned() {
  wait = any_part_held(world());
  if (is_tutorial) return until_tutorial.start(seconds(tutorial_retry_seconds));
  rearm(idle_hint);
}

void TownPuzzleHints::part_placed() {
  is_tutorial = false;
  part_returned();
}

void TownPuzzleHints::end_tutorial_for_good() {
  is_tutorial = false;
  if (saves().setting.get(keys::puzzle_tutorial)) saves().setting.store(keys::puzzle_tutorial, false);
}

void TownPuzzleHints::carry(BarPart& part, const Callback& take, const Callback& drop) {
  const auto release = [this, drop] {
    let_go();  // or a grab while the hand is fading would send even a placed part back to the bar
    drop();
  };
  show_hand(
      part.pos,
      DragHint{.drag_instance = &part, .target = part.first_slot()->pos, .on_down = take, .on_up = {this, release}});
}

void TownPuzzleHints::start_tutorial() {
  if (!saves().setting.get(keys::puzzle_tutorial)) return rearm(idle_hint);
  is_tutorial = true;
  const Ref<BarPart> part = top_part(world());
  if (wait || !part) return;  // a part that the child holds brings the tutorial back when it returns
  carry(*part, {part.get(), &Guided::guide_begin}, {part.get(), &Guided::guide_end});
}

void TownPuzzleHints::show_hint() {
  const Ref<BarPart> part = top_part(world());
  if (!part || !hint_allowed()) return;
  const auto put_back = [this, part] {
    part->put_back();
    rearm(idle_hint);
  };
  carry(*part, {part.get(), &BarPart::lift}, {part.get(), put_back});
}

}  // namespace wf::puzzles
