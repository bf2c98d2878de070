#pragma once

#include "bake/pipeline/job.hpp"

/// What reaches the asset tree unchanged: tables, texts and fonts.
namespace wf::bake {

bool is_plain_data(const Path& file);
void copy_plain_data(Job& job);

bool is_font_list(const Path& file);
void copy_fonts(Job& job);

}  // namespace wf::bake
