#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/canvas.hpp"
#include "engine/graphics/graphics.hpp"

namespace wf {

/// A picture on a surface of its own over part of the room: mud or foam on a vehicle, the bare metal that a grinder
/// uncovers, the fresh paint of a sprayer. It is painted once, cut to the shape of what it lies on, and then tools set
/// it, a stamp at a time.
class StampLayer {
 public:
  StampLayer() = default;
  /// A clear layer over `area` of the room.
  StampLayer(Graphics& graphics, const Rect& area)
      : surface_(graphics.make_surface(area.size())), corner_(area.top_left()) {}
  /// The same, for a layer that stays clear over most of it: drawn upright, it is drawn only over the squares of that
  /// many units of the room that it may show something in, about what was painted into it.
  StampLayer(Graphics& graphics, const Rect& area, double square);

  explicit operator bool() const { return static_cast<bool>(surface_); }
  const Surface& surface() const { return surface_; }
  Vec2 corner() const { return corner_; }
  Rect area() const { return Rect::at(corner_, surface_.size()); }
  void reset() { *this = {}; }

  /// Runs `draw`, which draws as in the room, into the layer.
  template <class Draw>
  void paint(Canvas& canvas, Draw draw) {
    const auto into = canvas.target(surface_, corner_);
    draw();
    ink_everywhere();
  }
  /// The same, for drawing that lies within those parts of the room.
  template <class Draw>
  void paint(Canvas& canvas, Draw draw, std::span<const Rect> reaches) {
    const auto into = canvas.target(surface_, corner_);
    draw();
    for (const Rect& reach : reaches) ink(reach);
  }
  /// Runs `draw`, which draws as in the room, to rub out of the layer what it covers.
  template <class Draw>
  void wipe(Canvas& canvas, Draw draw) {
    const auto into = canvas.target(surface_, corner_);
    const auto rub_out = canvas.blend(Blend::erase);
    draw();
  }
  /// Keeps only what lies under the other layer, as it would be drawn at each of the shifts; within that part of the
  /// room alone, if given one.
  void cut_to(Canvas& canvas, const StampLayer& shape, std::span<const Vec2> shifts,
              const std::optional<Rect>& within = {});
  /// Sets an ellipse of the layer to that strength, whatever was there before.
  void stamp(Canvas& canvas, const Rect& ellipse, double strength);

  void draw(Canvas& canvas, const Look& look = {}) const;

 private:
  /// Marks the squares that a part of the room reaches, with what filtering carries beyond it.
  void ink(const Rect& part);
  void ink_everywhere() { std::fill(inked_.begin(), inked_.end(), true); }

  Surface surface_;
  Vec2 corner_;
  double square_ = 0;
  int columns_ = 0;
  std::vector<bool> inked_;  ///< by square, row by row; none for a layer that is always drawn whole
};

}  // namespace wf
