#pragma once

#include <optional>
#include <span>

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

  explicit operator bool() const { return static_cast<bool>(surface_); }
  const Surface& surface() const { return surface_; }
  Vec2 corner() const { return corner_; }
  void reset() { surface_.reset(); }

  /// Runs `draw`, which draws as in the room, into the layer.
  template <class Draw>
  void paint(Canvas& canvas, Draw draw) {
    const auto into = canvas.target(surface_, corner_);
    draw();
  }
  /// Keeps only what lies under the other layer, as it would be drawn at each of the shifts; within that part of the
  /// room alone, if given one.
  void cut_to(Canvas& canvas, const StampLayer& shape, std::span<const Vec2> shifts,
              const std::optional<Rect>& within = {});
  /// Sets an ellipse of the layer to that strength, whatever was there before.
  void stamp(Canvas& canvas, const Rect& ellipse, double strength);

  void draw(Canvas& canvas, const Look& look = {}) const { canvas.draw(surface_, corner_, look); }

 private:
  Surface surface_;
  Vec2 corner_;
};

}  // namespace wf
