#pragma once

#include <string>
#include <vector>

#include "bake/pipeline/files.hpp"

namespace wf::bake {

/// Runs a program to its end, with what it prints going to `log`, and gives its exit status. Throws if the program
/// cannot be started, which most often means that a package of packages.txt is missing.
int run_program(std::vector<std::string> command, const Path& log);

}  // namespace wf::bake
