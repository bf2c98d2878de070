#pragma once

#include "bake/pipeline/job.hpp"

namespace wf::bake {

/// The town's street plan, from which come its road graph, its decor list, its ground and its closed looks.
bool is_town_plan(const Path& file);
void bake_town(Job& job);

}  // namespace wf::bake
