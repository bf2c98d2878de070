/*
 * Takes the readings that the benchmarks print: time by the wall clock and by the processor,
 * memory, machine load and the size of the baked assets. Times all come from cost_of, which
 * cost_of_drawing wraps, and percentile picks one out of a list of them. Memory is read from
 * /proc, so it needs Linux.
 */
#include "bench/gauges.hpp"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <set>

#include "core/packs/packs.hpp"

namespace wf::bench {
namespace {

double milliseconds_on(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

}  // namespace

Cost cost_of(const std::function<void()>& work) {
  // The processor clock is read first and last, so its span encloses that of the wall clock; the
  // braces below evaluate from left to right.
  const double processor = milliseconds_on(CLOCK_PROCESS_CPUTIME_ID);
  const double wall = milliseconds_on(CLOCK_MONOTONIC);
  work();
  return {milliseconds_on(CLOCK_MONOTONIC) - wall, milliseconds_on(CLOCK_PROCESS_CPUTIME_ID) - processor};
}

Cost cost_of_drawing(const std::function<void()>& work) {
  return cost_of([&] {
    work();
    glFinish();
  });
}

double percentile(const std::vector<Cost>& costs, double share, double Cost::*clock) {
  if (costs.empty()) return 0;
  std::vector<Cost> sorted = costs;
  std::ranges::sort(sorted, {}, clock);
  // Of 5 costs, a share of 0.5 gives place 2, the middle one. A share of 1 gives 5, past the end,
  // which is held to 4, the worst.
  const auto place = static_cast<std::size_t>(share * static_cast<double>(sorted.size()));
  return sorted[std::min(place, sorted.size() - 1)].*clock;
}

double resident_memory(const std::string& process) {
  double mapped_pages = 0;
  double resident_pages = 0;
  std::ifstream("/proc/" + process + "/statm") >> mapped_pages >> resident_pages;
  return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / mebibyte;
}

std::vector<Footprint> footprints_of(const std::filesystem::path& assets) {
  // The town must stay first, as it takes the files that match no other part, and the voices last,
  // as they are renamed by their place once the languages are counted.
  std::vector<Footprint> parts{{"town"}};
  for (const Pack pack : for_load) parts.push_back({std::string(pack_name(pack))});
  parts.push_back({"voices"});
  Footprint all{"all"};
  std::set<std::string> languages;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    if (!entry.is_regular_file()) continue;
    const std::filesystem::path path = entry.path().lexically_relative(assets);
    const std::string top = path.begin()->string();
    const bool spoken = std::distance(path.begin(), path.end()) > 2 && *std::next(path.begin()) == "voice";
    if (spoken) languages.insert(top);
    const auto named = [&](const Footprint& part) { return part.part == (spoken ? "voices" : top); };
    const auto found = std::ranges::find_if(parts, named);
    Footprint& part = found == parts.end() ? parts.front() : *found;
    const double size = static_cast<double>(entry.file_size()) / mebibyte;
    const bool doubled = path.stem().string().ends_with("@2x");
    for (Footprint* sum : {&part, &all}) {
      // Pictures at 2x count only here, so `doubled` is never less than `plain`.
      sum->doubled += size;
      if (!doubled) sum->plain += size;
    }
  }
  parts.back().part = fmt::format("voices in {} languages", languages.size());
  parts.push_back(all);
  return parts;
}

double machine_load() {
  double load = 0;
  getloadavg(&load, 1);
  return load;
}

}  // namespace wf::bench
