/*
 * Computes the height of the road at a column from the seed alone, so any column can be asked for
 * in any order and gives the same hill again.
 */
#include "games/police/road/height.hpp"

namespace wf::police {

double noise(std::int64_t i, std::uint64_t seed) {
  const auto column = static_cast<std::uint64_t>(i);
  // Every step wraps at 32 bits; the product with a seed of more than 32 bits is taken whole first.
  auto n = static_cast<std::uint32_t>(column + column * seed);
  n = (n << 13) ^ n;
  std::uint32_t t = n * n;
  t = t * 15731U;
  t = t + 789221U;
  const std::uint32_t v = (n * t + 1376312589U) & 2147483647U;
  // Lies above -1 and reaches 1 at most. Column 0 gives about -0.28 for every seed, since the seed
  // is multiplied by the column.
  return 1 - v / 1073741824.0;
}

double quintic_ease(double t) { return t * t * t * (t * (6 * t - 15) + 10); }

double nx_noise(std::int64_t x, int period, double high, double low, std::uint64_t seed) {
  // Columns must not be negative: division rounds towards zero, and the share within the cell
  // would turn negative.
  const std::int64_t cell = x / period;
  const double within = static_cast<double>(x % period) / period;
  const double here = noise(cell, seed);
  const double value = here + (noise(cell + 1, seed) - here) * quintic_ease(within);
  return low + (high - low) * (value + 1) / 2;
}

double road_height_at(std::int64_t column, std::uint64_t seed, const RoadShape& shape) {
  return nx_noise(column, shape.h1, 130, 450, seed) + nx_noise(column, shape.h2, -100, 100, seed) +
         nx_noise(column, shape.h3, -25, 25, seed);
}

}  // namespace wf::police
