#pragma once

#include <set>

#include "bake/image/image.hpp"
#include "bake/svg/assembly.hpp"

namespace wf::bake {

inline const std::string default_skin = "default";

/// What to draw of a drawing. The chosen elements keep the styles, clips and transforms of the groups around them.
/// Inside them, whatever is hidden at rest is left out.
struct Selection {
  std::vector<const Node*> nodes;
  std::set<const Node*> without;
  std::string skin = default_skin;
};

/// An SVG source, assembled and styled, of which any part can be rendered alone.
class Drawing {
 public:
  Drawing(Job& job, const Path& file, const std::string& recolouring = "");
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

  const Node& root() const { return assembly_.root; }
  /// The first element with this id in or below `top`, or null.
  static const Node* find(const Node& top, const std::string& id);
  /// From the `viewBox`, or the width and height.
  std::optional<Box> page() const { return page_; }

  /// `view` maps the page to the picture, whose origin is the point that it sends to (0, 0). Without a `box`, given
  /// in the picture's coordinates, the result is cropped tight and may be empty.
  Picture render(const Selection& selection, const Matrix& view, std::optional<Box> box = std::nullopt) const;

 private:
  Assembly assembly_;
  std::optional<Box> page_;
};

/// Whether an element is only there to be used elsewhere.
bool is_dormant(const Node& node);
/// The name of the alternative that a group shows at rest, or nothing.
std::optional<std::string> resting_attachment(const Node& group);

}  // namespace wf::bake
