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

void assemble_vehicle(Driver& game, const Ref<railway_puzzle::VehiclePuzzle>& puzzle) {
  using railway_puzzle::VehiclePart;
  World& world = game.world();
  while (puzzle && world.exists<VehiclePart>()) {
    // On a first run the tutor's hand carries the first part in; it is let be.
    const Ref<VehiclePart> part = part_to_take<VehiclePart>(world);
    const auto piece = part ? puzzle->target_of(*part) : nullptr;
    if (piece) {
      game.drag(part->pos, piece->pos);
    } else {
      game.wait();
    }
  }
}

void assemble_train(Driver& game, const Ref<final_train::TrainPuzzle>& puzzle) {
  using final_train::CarSlot;
  using final_train::TrainCar;
  World& world = game.world();
  while (puzzle && !puzzle->finish_game) {
    const Ref<TrainCar> car = part_to_take<TrainCar>(world);
    Ref<CarSlot> slot;
    for (CarSlot& each : world.all<CarSlot>()) {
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
  game.wait_until(
      [&] { return world.exists<railway_puzzle::VehiclePuzzle>() || world.exists<final_train::TrainPuzzle>(); });
  if (const auto puzzle = world.find<final_train::TrainPuzzle>()) return assemble_train(game, puzzle);
  assemble_vehicle(game, world.find<railway_puzzle::VehiclePuzzle>());
}

}  // namespace wf::players
