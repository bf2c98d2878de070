#pragma once

#include "bake/town/roads/roads.hpp"

namespace wf::bake::town {

/// Lays the plan's two-way streets, their T-junctions and the level crossing. Traffic keeps to the right.
void lay_streets(Roads& roads, const Plan& plan);

}  // namespace wf::bake::town
