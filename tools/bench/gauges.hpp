#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace wf::bench {

inline constexpr double mebibyte = 1 << 20;

/// How long something took, in milliseconds.
struct Cost {
  double wall = 0;
  double processor = 0;  ///< of all threads together; other programs disturb it far less
};

Cost cost_of(const std::function<void()>& work);
/// The same for work that draws: it is not over until its last pixel is.
Cost cost_of_drawing(const std::function<void()>& work);

/// The time within which that share of the costs stay; 0 if there are none.
double percentile(const std::vector<Cost>& costs, double share, double Cost::*clock = &Cost::wall);
inline double median(const std::vector<Cost>& costs, double Cost::*clock = &Cost::wall) {
  return percentile(costs, 0.5, clock);
}
inline double worst(const std::vector<Cost>& costs) { return percentile(costs, 1); }

/// In MiB, of the process with that id.
double resident_memory(const std::string& process = "self");
/// What a part of the baked assets takes, in MiB.
struct Footprint {
  std::string part;    ///< the town, a pack, or the voices of every language
  double plain = 0;    ///< all but the pictures at 2x: what a screen at 1x needs
  double doubled = 0;  ///< with the pictures at 2x as well, which a screen at 2x reads beside those at 1x
};
/// The parts of the baked assets below that folder, and a last one for all of them.
std::vector<Footprint> footprints_of(const std::filesystem::path& assets);
/// How many threads have lately wanted a processor.
double machine_load();

}  // namespace wf::bench
