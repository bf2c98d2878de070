/*
 * Maps shape numbers to the panel's pictures and the scene's slot names, and draws the two doors
 * of a round. The controller clears and shows doors through these slot names, so they must match
 * the scene's own.
 */
#include "games/train_driver/shapes.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace wf::driver {
namespace {

// The position is the shape's number, also kept in the record of the last doors, and the words
// must stay spelled as in the scene.
constexpr DoorShape shapes[shape_count] = {
    {"trains_game/driver/sprites/spr_oval.png", "oval"},
    {"trains_game/driver/sprites/spr_rectangle.png", "recktan"},
    {"trains_game/driver/sprites/spr_pentagon.png", "penta"},
    {"trains_game/driver/sprites/spr_circle.png", "circle"},
    {"trains_game/driver/sprites/spr_square.png", "square"},
    {"trains_game/driver/sprites/spr_triangle.png", "triangle"},
};

/// A random shape that is none of those given.
int other_shape(Random& random, std::span<const std::optional<int>> taken) {
  // An empty entry equals no shape, so without a last game all six are free. At most three are
  // taken, so the list is never empty.
  std::vector<int> free;
  for (int shape = 0; shape < shape_count; ++shape) {
    if (std::ranges::find(taken, std::optional(shape)) == taken.end()) free.push_back(shape);
  }
  return random.pick(free);
}

}  // namespace

// Out-of-range numbers give the nearest shape: -1 gives 0 and 7 gives 5.
const DoorShape& door_shape(int shape) { return shapes[std::clamp(shape, 0, shape_count - 1)]; }

// The sides are numbered differently: a left pentagon has door_penta_01, a right one door_penta_1.
std::array<std::string, 4> door_slots(int shape, Side side) {
  const std::string_view word = door_shape(shape).word;
  if (side == Side::left) {
    return {fmt::format("door_{}_frame", word), fmt::format("door_{}_inter", word), fmt::format("door_{}_01", word),
            fmt::format("door_{}_02", word)};
  }
  return {fmt::format("door_{}_frame2", word), fmt::format("door_{}_inter2", word), fmt::format("door_{}_1", word),
          fmt::format("door_{}_2", word)};
}

std::span<const std::string> every_door_slot() {
  // Built on the first call and kept, so the returned span stays valid.
  static const std::vector<std::string> all = [] {
    std::vector<std::string> slots;
    for (int shape = 0; shape < shape_count; ++shape) {
      for (const Side side : {Side::left, Side::right})
        std::ranges::copy(door_slots(shape, side), back_inserter(slots));
    }
    return slots;
  }();
  return all;
}

// After {1, 4} the left door comes from 0, 2, 3 and 5; if it is 3, the right one comes from 0, 2
// and 5.
std::array<int, 2> choose_doors(Random& random, const std::array<std::optional<int>, 2>& last) {
  const int left = other_shape(random, last);
  const std::optional<int> taken[] = {last[0], last[1], left};
  return {left, other_shape(random, taken)};
}

}  // namespace wf::driver
