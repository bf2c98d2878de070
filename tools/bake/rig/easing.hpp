#pragma once

#include "bake/pipeline/value.hpp"

namespace wf::bake {

/// How far along a move is, from 0 to 1, when that share of its time has gone.
using Easing = double (*)(double time);

double ease_in_out(double time);

/// Fails at an unknown name.
Easing easing_named(const Value& name);

}  // namespace wf::bake
