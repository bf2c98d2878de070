#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/drawing/display_list.hpp"

namespace wf {

/// Where one frame's pixels may differ from the last one's. The frames are compared as lists: a triangle that is drawn
/// in both with the same picture, place, colour and settings, and in the same order among the others that stay, leaves
/// its pixels as they were. Only the places of the others, those that went and those that came, are drawn again.
class FrameChanges {
 public:
  /// In the pixels of the picture that shows the list, from its top-left corner.
  struct Found {
    std::vector<Rect> parts;        ///< to draw again: few, apart, within the picture
    std::vector<Rect> batch_boxes;  ///< where each of the list's batches draws
    double share = 1;               ///< of the picture's area that the parts cover
  };

  /// At most this many parts, so that the list is not gone through too often.
  static constexpr int most_parts = 24;
  /// Parts are made of squares of this many pixels.
  static constexpr int cell = 16;

  /// Compares the list, shown over that many pixels, with the last one. The first, or the first after `forget` or a
  /// change of size or background, has changed everywhere.
  Found compare(const DisplayList& list, PixelSize size);
  /// How many times over the picture's area the last list compared draws, by the boxes of its pieces, when it is drawn
  /// only within those parts.
  double drawn_over(std::span<const Rect> parts) const;
  void forget() { last_ = {}; }

 private:
  /// A triangle, or a whole mesh.
  struct Piece {
    std::uint64_t key = 0;  ///< the same for pieces that may well be equal
    int batch = 0;
    int first = 0;  ///< of the list's vertices, or -1 for a mesh
    Rect box;
  };
  struct Frame {
    DisplayList list;  // also keeps alive what its pieces draw from, so that nothing new takes their place unseen
    PixelSize size;
    std::vector<Piece> pieces;
  };

  static std::vector<Piece> pieces_of(const DisplayList& list, PixelSize size, std::vector<Rect>& batch_boxes);
  /// Whether the two draw alike; `from_any_layer` takes them as alike also where they draw from two layers.
  static bool same(const Frame& before, const Piece& was, const DisplayList& now, const Piece& is,
                   bool from_any_layer = false);
  /// Matches pieces that draw a surface drawn on since the last frame, as they were drawn then, to their old pieces;
  /// each gives where it now draws otherwise.
  void match_painted_surfaces(const Frame& now, std::vector<bool>& taken, std::vector<int>& matches,
                              std::vector<std::optional<Rect>>& changed_parts) const;

  Frame last_;
};

/// Rectangles that hold all the boxes within a picture of that size, from its top-left corner: at most `most` of them,
/// apart, on a grid of `FrameChanges::cell` pixels. Pairs are joined where that adds least to their area.
std::vector<Rect> joined_parts(const std::vector<Rect>& boxes, PixelSize size, int most);

}  // namespace wf
