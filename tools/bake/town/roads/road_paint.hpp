#pragma once

#include "bake/image/canvas.hpp"
#include "bake/town/roads/roads.hpp"

namespace wf::bake::town {

/// Paints pavements, kerbs, asphalt and markings on a canvas that is set to map coordinates.
void paint_roads(Canvas& canvas, const Roads& roads);

}  // namespace wf::bake::town
