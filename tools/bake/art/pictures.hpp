#pragma once

#include "bake/pipeline/job.hpp"

/// Drawings as sources of pictures: a whole page, or the elements marked for export.
namespace wf::bake {

/// Whether a file lies under art/ and outside every kit folder.
bool is_exported_art(const Path& file);

bool is_drawing(const Path& file);
void bake_drawing(Job& job);

}  // namespace wf::bake
