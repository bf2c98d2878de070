/*
 * Builds the two halves of each car: the one that waits in the bar and the slot on the track that
 * takes it. Both come from the same CarPlace and carry its index, by which the controller's hint
 * pairs them. The bar's measures here set how a car fits its cell, and the layout then shrinks it
 * through fit and touch_height.
 */
#include "games/puzzles/final_train/car.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "games/puzzles/final_train/sets.hpp"

namespace wf::final_train {
namespace {

constexpr double bar_depth = -20;
constexpr double slot_depth = 0;
// TrainPuzzle has a bar_width and a bar_item_height of its own, with the same values, and places
// the cars by that width; change them together.
constexpr double bar_width = 200;
constexpr double bar_item_height = 160;
// Leaves a car 192 by 152 of the 200 by 160 cell, before TrainCar::cell multiplies both by fit.
constexpr double fit_margin = 8;

// Slower than the vehicle's parts: a whole car is heavy.
constexpr BarPart::Rules car_rules{.snap_distance = 80,
                                   .drop = BarPart::Drop::last,
                                   .snap_speed = 10,
                                   .return_speed = 30,
                                   .closing_up_speed = 20,
                                   .bar_depth = bar_depth,
                                   .hinted_depth = bar_depth,
                                   .held_depth = -1,
                                   .held_depth_relative = true,
                                   .hidden_below_view = false,
                                   .cell = {bar_width - fit_margin, bar_item_height - fit_margin}};

std::string picture_of(const CarPlace& car, std::string_view ending) {
  return fmt::format("{}{}.png", car.picture, ending);
}

}  // namespace

TrainCar::TrainCar(Ref<PuzzleBoard> board, int ind, Sprite picture)
    : RailwayPart(std::move(board), car_rules, ind, std::move(picture)) {}

// The scale is set after the base's own work, so that it holds. A mask 150 high with a
// touch_height of 120 gets a scale of 0.8; a lower mask is never stretched.
void TrainCar::touch_in_bar() {
  RailwayPart::touch_in_bar();
  // Cars that wait close together are each touched on their own.
  if (touch_height > 0 && mask && mask->bounds()) scale.y = std::min(1.0, touch_height / mask->bounds()->height());
}

Ref<TrainCar> create_bar_car(World& world, Ref<PuzzleBoard> board, const CarPlace& car_of, Vec2 at) {
  const Sprite picture = loadSprite(world, picture_of(car_of, ""), fmt::format("spr_transport_g{}_item", car_of.index));
  const auto car = world.create<TrainCar>(at, bar_depth, std::move(board), car_of.index, picture);
  // The cars of the next step are made while the train still moves, so they must not be active
  // yet.
  car->active = false;
  return car;
}

Ref<CarSlot> create_car_slot(World& world, const CarPlace& car, Vec2 at) {
  return world.create<CarSlot>(
      at, slot_depth, car.index,
      loadSprite(world, picture_of(car, "_slot"), fmt::format("spr_transport_g{}_slot_tr", car.index)),
      loadSprite(world, picture_of(car, ""), fmt::format("spr_transport_g{}_tr", car.index)));
}

}  // namespace wf::final_train
