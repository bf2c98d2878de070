/*
 * Turns a town vehicle's puzzle pieces into layout rows, in the catalogue's own order, and finds
 * the vehicle's place on the lift.
 */
#include "games/puzzles/town/layout.hpp"

#include <algorithm>

namespace wf::puzzles {
namespace {

constexpr Vec2 usual_lift_place{630, 325};

}  // namespace

std::vector<LayoutRow> get_puzzle_pack(World& world, VehicleType type) {
  std::vector<LayoutRow> rows;
  std::ranges::transform(town_vehicle(world, type).puzzle, std::back_inserter(rows), [](const PuzzlePiece& piece) {
    return LayoutRow{.ind = piece.kind, .offset = piece.at, .depth = piece.depth};
  });
  return rows;
}

Vec2 get_transport_position(World& world, VehicleType type) {
  // A vehicle without a point of its own stands at the usual place, (630, 325).
  return town_vehicle(world, type).point("puzzle.lift").value_or(usual_lift_place);
}

}  // namespace wf::puzzles
