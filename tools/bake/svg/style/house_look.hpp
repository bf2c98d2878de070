#pragma once

#include "bake/svg/node.hpp"
#include "bake/svg/style/stylesheet.hpp"

/// The shading that makes a flat shape look like a chunky toy.
namespace wf::bake {

/// How one form or tube is to be painted.
struct Look {
  Hue tones;  ///< `line` may be "none".
  double line_width = 0;
  Matrix to_page;  ///< The light comes from the page's upper left, however the shape is turned.
};

/// Replaces a shape, or a group of shapes that melt into one, by its base, shade, gloss and outline.
/// Gives the clip path that these need, under the id `clip_id`.
Node shape_form(Node& node, const Look& look, const std::string& clip_id);

/// Replaces a stroked shape by an outlined pipe as thick as its stroke.
void shape_tube(Node& node, const Look& look);

/// The shapes in and below `node`, each carrying the transforms of the groups between.
std::vector<Node> loose_shapes(const Node& node);

}  // namespace wf::bake
