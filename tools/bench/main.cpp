/*
 * Runs the measures that the options name, or all of them when they name none, in a fixed order,
 * and fails only afterwards over a name that nothing answers to.
 */
#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "app/options.hpp"
#include "bench/measures.hpp"

namespace wf::bench {
namespace {

int measure(const Options& options) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::vector<std::string> unknown = options.measures;
  // Asking crosses out every repeat of a name, so `unknown` ends up holding the names nobody asked
  // about.
  const auto wanted = [&](std::string_view name) { return options.measures.empty() || std::erase(unknown, name) > 0; };
  if (wanted("launch")) measure_launch(options.launch);
  if (wanted("idle")) measure_idle_town(options.launch);
  measure_rooms(options.launch, wanted);
  if (wanted("traffic")) measure_traffic(options.launch);
  if (wanted("changes")) measure_changes(options.launch);
  if (!unknown.empty()) throw std::runtime_error("there is nothing to measure called " + unknown.front());
  return 0;
}

}  // namespace
}  // namespace wf::bench

int main(int argc, char** argv) { return wf::run_program(wf::Program::bench, {argv, argv + argc}, wf::bench::measure); }
