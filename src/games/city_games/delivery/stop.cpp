/*
 * Builds the hand that demonstrates a drag: it lifts the piece, carries it to the target and lets
 * it go.
 */
#include "games/city_games/delivery/stop.hpp"

namespace wf::city_games {
namespace {

constexpr double hand_scale = 0.7;
constexpr double lifted_by = 100;  // depth

}  // namespace

void Stop::demonstrate(Instance& piece, Vec2 target, const Callback& on_up) {
  const auto lift = [this] {
    snd("gc_drag_start");
    if (hand->drag_instance) hand->drag_instance->depth -= lifted_by;
  };
  const auto let_go = [this, on_up] {
    // The piece is let go before `on_up` runs, so `carries` is already false for it there.
    hand->drag_instance = {};
    on_up();
  };
  hand.destroy();
  piece.stop_following();
  hand = hand_builder(
      world(), piece.pos,
      DragHint{.drag_instance = &piece, .target = target, .on_down = {this, lift}, .on_up = {this, let_go}});
  hand->scale = both(hand_scale);
}

}  // namespace wf::city_games
