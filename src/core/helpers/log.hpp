#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/world/world.hpp"

namespace wf {

void log_for_crash_report(World& world, std::string_view line);

/// Writes each value as a line of the debug output, on the desktop build only.
template <class... Values>
void sd(World& world, const Values&... values) {
  if (world.desktop()) (world.platform().journal.log(fmt::format("{}", values)), ...);
}

/// Writes each value as a line of the debug output and of the crash-report log, on every build.
template <class... Values>
void dlog(World& world, const Values&... values) {
  (log_for_crash_report(world, fmt::format("{}", values)), ...);
}

}  // namespace wf
