#pragma once

#include "bake/svg/node.hpp"

namespace wf::bake {

/// A drawing with every `use` replaced by its piece and every repeat written out.
struct Assembly {
  Node root;
  /// Gradients, clip paths and the like from all files, under ids that are unique among them.
  std::map<std::string, Node> definitions;
  /// The `style` elements of all files; the drawing's own come last.
  std::vector<Node> styles;
};

Assembly assemble(Job& job, const Path& file);

/// The id in a value such as "url(#id)", or nothing.
std::string_view referenced_id(std::string_view value);

}  // namespace wf::bake
