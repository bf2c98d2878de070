#pragma once

#include <set>

#include "bake/art/retouch.hpp"
#include "bake/pipeline/value.hpp"
#include "bake/svg/drawing.hpp"

/// Cutting a drawing into the pieces of a puzzle.
namespace wf::bake {

/// A vehicle's outline, which the puzzle fills, and the slot that waits for each piece.
inline constexpr SilhouetteStyle contour_style{.fill = {0xE9F1FA, 1}, .line = {0x8496B3, 1}, .line_width = 4};
inline constexpr SilhouetteStyle slot_style{.fill = {0x6F9CD6, 0.14}, .line = {0x4C6894, 0.9}, .line_width = 3};

/// Padded so that its centre lies on `centre`.
Picture centred_on(const Picture& picture, Point centre);

/// The elements named by the words of `ids`, found in or below `root`. Fails at an unknown name.
std::set<const Node*> nodes_named(const Node& root, const Value& ids);

/// The `wanted` elements in the order of painting, each once, leaving out what lies in `without` unless it lies in a
/// wanted element that is itself inside one of `without`.
Selection piece_of(const Node& root, const std::set<const Node*>& wanted, std::set<const Node*> without);

}  // namespace wf::bake
