#pragma once

#include <iosfwd>

#include "drive/driver.hpp"

namespace wf {

/// Runs one command a line, and answers each at once with one line of JSON. True when none failed.
bool run_script(Driver& game, std::istream& commands, std::ostream& answers);

}  // namespace wf
