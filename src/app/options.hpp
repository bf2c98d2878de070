#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/launch.hpp"

namespace wf {

enum class Program { game, driver, bench };

/// What the command line of `wheelford`, `wheelford-drive` or `wheelford-bench` asks for.
struct Options {
  Launch launch;
  bool fullscreen = false;
  std::string script;  ///< the driver's; empty for standard input
  bool announce_rooms = false;
  std::vector<std::string> measures;  ///< the bench's; empty for all
};

/// Runs the body of a program with its options, and gives the exit code. A bad option or settings file gets one
/// line on standard error and code 2; missing assets, or an exception from `body`, one line and code 1.
int run_program(Program program, std::span<const char* const> arguments, int (*body)(const Options&));

}  // namespace wf
