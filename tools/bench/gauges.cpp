#include "bench/gauges.hpp"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace wf::bench {
namespace {

double milliseconds_on(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

}  // namespace

Cost cost_of(const std::function<void()>& work) {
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
  const auto place = static_cast<std::size_t>(share * static_cast<double>(sorted.size()));
  return sorted[std::min(place, sorted.size() - 1)].*clock;
}

double resident_memory(const std::string& process) {
  double mapped_pages = 0;
  double resident_pages = 0;
  std::ifstream("/proc/" + process + "/statm") >> mapped_pages >> resident_pages;
  return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / mebibyte;
}

double size_of(const std::filesystem::path& folder) {
  double bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) bytes += static_cast<double>(entry.file_size());
  }
  return bytes / mebibyte;
}

double machine_load() {
  double load = 0;
  getloadavg(&load, 1);
  return load;
}

}  // namespace wf::bench
