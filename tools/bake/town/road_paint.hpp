#pragma once

#include "bake/output/canvas.hpp"
#include "bake/town/roads.hpp"

namespace wf::bake::town {

/// Paints pavements, kerbs, asphalt and markings on a canvas that is set to map coordinates.
void paint_roads(Canvas& canvas, const Roads& roads);

}  // namespace wf::bake::town
