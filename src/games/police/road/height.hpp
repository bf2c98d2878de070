#pragma once

#include <cstdint>

/// The hills of the race's road: smooth noise of three sizes, one value for each column of a segment. The same seed
/// always gives the same road.
namespace wf::police {

/// A value in (-1, 1] for each whole number and seed, from integer arithmetic alone.
double noise(std::int64_t i, std::uint64_t seed);
/// Eases from 0 to 1, flat at both ends.
double quintic_ease(double t);
/// Noise `period` columns wide, eased between whole periods: 1 gives `high`, -1 gives `low`.
double nx_noise(std::int64_t x, int period, double high, double low, std::uint64_t seed);

struct RoadShape {
  int h1 = 15;  ///< the periods of the three layers, in columns
  int h2 = 10;
  int h3 = 4;
};

/// The road's height line at the left end of a column: from 5 to 575, a high value lifting the road.
double road_height_at(std::int64_t column, std::uint64_t seed, const RoadShape& shape = {});

}  // namespace wf::police
