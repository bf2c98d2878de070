#pragma once

#include "bake/image/image.hpp"
#include "bake/toys/model.hpp"
#include "bake/toys/view.hpp"

namespace wf::bake::toys {

/// Draws a toy in flat tones with outlines, on its shadow. The picture's origin is the middle of its footprint.
Picture paint_toy(const Model& model, const View& view);

}  // namespace wf::bake::toys
