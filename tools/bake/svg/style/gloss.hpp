#pragma once

#include "bake/svg/outline.hpp"

namespace wf::bake {

/// The edge of a form, for finding where the light catches it.
class FormEdge {
 public:
  /// `merged` contours melt into one shape; otherwise one inside another is a hole.
  FormEdge(std::vector<Contour> contours, bool merged);

  /// About the width of the form where it is narrow.
  double thickness() const { return thickness_; }

  /// The contours that are no holes, if there are holes; otherwise nothing.
  std::vector<Contour> without_holes() const;

  /// The line of the gloss: `inset` inside the edge, on the side that faces `light`. Empty if there is no room.
  Contour gloss_line(Point light, double inset) const;

 private:
  struct Sample {
    Point at;
    Point outward;
    bool buried = false;  ///< Inside another of the merged contours.
  };

  bool is_hole(const Contour& contour) const;
  bool contains(Point point) const;
  std::vector<Sample> sample(const Contour& contour, double spacing) const;
  bool has_room(Point point, double clearance) const;

  std::vector<Contour> contours_;
  bool merged_;
  std::vector<std::vector<Sample>> rings_;
  double thickness_ = 0;
};

}  // namespace wf::bake
