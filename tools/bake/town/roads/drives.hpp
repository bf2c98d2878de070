#pragma once

#include "bake/town/roads/roads.hpp"

namespace wf::bake::town {

/// Lays the one-way lanes beside the streets (service queues, parking places, and yards where cars appear) and sets
/// the plan's marks.
void lay_drives(Roads& roads, const Plan& plan);

}  // namespace wf::bake::town
