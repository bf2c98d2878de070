#include "drive/players/players.hpp"
#include "games/puzzles/final_train/controller.hpp"
#include "games/puzzles/railway/controller.hpp"

namespace wf::players {
namespace {

/// Whether a part may be taken now: none is held or on its way, and the top one is active.
template <class Part>
Ref<Part> part_to_take(World& world) {
  if (any_part_held(world) || railway_puzzle::any_part_moving(world)) return {};
  Ref<Part> top;
  for (Part& part : world.all<Part>()) {
    if (!top || part.pos.y < top->pos.y) top = &part;
  }
  return top && top->active ? top : Ref<Part>();
}

void assemble_vehicle(Driver& game, const Ref<railway_puzzle::obj_puzzle_controll>& puzzle) {
  using railway_puzzle::obj_pzl_el;
  World& world = game.world();
  while (puzzle && world.exists<obj_pzl_el>()) {
    // On a first run the tutor's hand carries the first part in; it is let be.
    const Ref<obj_pzl_el> part = part_to_take<obj_pzl_el>(world);
    const auto piece = part ? puzzle->target_of(*part) : nullptr;
    if (piece) {
      game.drag(part->pos, piece->pos);
    } else {
      game.wait();
    }
  }
}

void assemble_train(Driver& game, const Ref<final_train::obj_puzzle_poezd_controll>& puzzle) {
  using final_train::obj_pzl_poezd_el;
  using final_train::obj_pzl_poezd_el_contour;
  World& world = game.world();
  while (puzzle && !puzzle->finish_game) {
    const Ref<obj_pzl_poezd_el> car = part_to_take<obj_pzl_poezd_el>(world);
    Ref<obj_pzl_poezd_el_contour> slot;
    for (obj_pzl_poezd_el_contour& each : world.all<obj_pzl_poezd_el_contour>()) {
      if (car && each.ind == car->ind && !each.placed()) slot = &each;
    }
    if (slot) {
      game.drag(car->pos, slot->pos);
    } else {
      game.wait();
    }
  }
}

}  // namespace

void play_railway_puzzle(Driver& game) {
  World& world = game.world();
  game.wait_until([&] {
    return world.exists<railway_puzzle::obj_puzzle_controll>() ||
           world.exists<final_train::obj_puzzle_poezd_controll>();
  });
  if (const auto puzzle = world.find<final_train::obj_puzzle_poezd_controll>()) return assemble_train(game, puzzle);
  assemble_vehicle(game, world.find<railway_puzzle::obj_puzzle_controll>());
}

}  // namespace wf::players
