#pragma once

#include "bake/pipeline/job.hpp"

/// The little cars of the town map: a `.toy.json` model becomes a skeleton that shows it at every heading.
namespace wf::bake {

bool is_toy_model(const Path& file);
void bake_toy(Job& job);

}  // namespace wf::bake
