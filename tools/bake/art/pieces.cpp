/*
 * Resolves ids to elements of a drawing, walks the tree to select those that make up one puzzle
 * piece, and reframes a finished picture around a given centre.
 */
#include "bake/art/pieces.hpp"

#include <fmt/format.h>

namespace wf::bake {
namespace {

void collect(const Node& node, const std::set<const Node*>& wanted, Selection& selection, bool drawn) {
  if (selection.without.contains(&node)) drawn = false;
  // `drawn` says that an ancestor already brings this element in, so a wanted element nested in
  // another is not listed twice.
  if (!drawn && wanted.contains(&node)) {
    selection.nodes.push_back(&node);
    drawn = true;
  }
  for (const Node& child : node.children) collect(child, wanted, selection, drawn);
}

}  // namespace

Picture centred_on(const Picture& picture, Point centre) {
  const Box box = picture.box();
  // The frame's edges lie on whole pixels: around a centre between two pixels, its half size ends in a half.
  const auto half = [](double middle, double low, double high) {
    // Centre 10.5 and a box from 4 to 14 give a half size of 6.5, so the frame runs from 4 to 17.
    return middle - std::floor(middle - std::max(middle - low, high - middle));
  };
  const double x = half(centre.x, box.left, box.right);
  const double y = half(centre.y, box.top, box.bottom);
  return picture.reframed({centre.x - x, centre.y - y, centre.x + x, centre.y + y});
}

std::set<const Node*> nodes_named(const Node& root, const Value& ids) {
  std::set<const Node*> nodes;
  for (const Value& text : ids.one_or_many()) {
    for (const std::string& id : words(text.text())) {
      const Node* node = Drawing::find(root, id);
      if (!node) text.fail(fmt::format("the vehicle has no group \"{}\"", id));
      nodes.insert(node);
    }
  }
  return nodes;
}

Selection piece_of(const Node& root, const std::set<const Node*>& wanted, std::set<const Node*> without) {
  // A wanted element still listed in `without` would be cut out of a wanted ancestor and listed
  // apart.
  for (const Node* node : wanted) without.erase(node);
  Selection selection{.without = std::move(without)};
  collect(root, wanted, selection, false);
  return selection;
}

}  // namespace wf::bake
