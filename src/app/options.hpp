#pragma once

#include <span>
#include <string>

#include "platform/launch.hpp"

namespace wf {

enum class Program { game, driver };

/// What the command line of `wheelford` or `wheelford-drive` asks for.
struct Options {
  Launch launch;
  bool fullscreen = false;
  std::string script;  ///< the driver's; empty for standard input
};

/// Runs the body of either program with its options, and gives the exit code. A bad option or settings file gets one
/// line on standard error and code 2; missing assets, or an exception from `body`, one line and code 1.
int run_program(Program program, std::span<const char* const> arguments, int (*body)(const Options&));

}  // namespace wf
