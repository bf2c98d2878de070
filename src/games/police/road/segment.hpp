#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "games/police/race.hpp"

namespace wf::police {

class SurfacePiece;

/// One stretch of road, 192 px wide: a strip of road picture along its height line, and two pieces of surface that
/// the car and every loose thing rest on. Far behind the camera it goes, and lets the road grow ahead.
class Segment final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_ground";
  using RaceObject::RaceObject;

  std::array<double, segment_columns> column_heights{};  ///< the height line at its left end and at its middle
  double end_height = 0;                                 ///< the height line at its right end
  int index = 0;
  bool tunnel_floor = false;  ///< the lower road of a tunnel
  bool tunnel_entry = false;
  bool tunnel_exit = false;
  std::array<double, 2> strip_ends{};  ///< the strip's end heights
  double image_angle = 0;              ///< its slope, counter-clockwise
  double rise = 0;                     ///< the rise along the slope's unit vector
  std::array<Ref<SurfacePiece>, segment_columns> surface;

  /// Sets the heights: flat at its own height unless given.
  void set_heights(std::array<double, segment_columns> line, double right_end);
  /// Builds its strips and its surface. Its builder calls this once it has set everything.
  void build();
  /// Every ten frames: far behind, it goes; far ahead, it hides.
  void check();

  /// Whether a vertical line from `top` to `bottom` at `x` crosses the box of its picture.
  bool crossed_by(double x, double top, double bottom) const;
  /// Whether its slope is less than `degrees` up or down.
  bool flat_enough(double degrees) const { return image_angle < degrees || image_angle > 360 - degrees; }
  double right_x() const { return pos.x + segment_width; }
  /// Across its whole width, from the lowest point of its height line down to the highest point of its earth's
  /// bottom, its road and the earth below it are opaque and hide whatever was drawn before them there. Empty while it
  /// is not drawn.
  std::optional<std::pair<double, double>> hides() const;

 private:
  void on_create() override;
  void on_destroy() override;
  void on_draw(Canvas& canvas) override;
  void draw_road(Canvas& canvas) const;

  std::vector<Vertex> road_strip;
  std::vector<Vertex> deep_strip;
  std::vector<Vertex> wall_strip;
};

/// Half a segment's surface: a fixed body 96 px wide whose top is the road that the car drives on.
class SurfacePiece final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_ground_c";
  using RaceObject::RaceObject;

  double width = 96;
  double right_height = 0;  ///< the surface's height at its right end
  int index = 0;
  bool tunnel_floor = false;
  Body body;

  void build_body();
  /// Of the right piece: a band of grass along both halves of its segment.
  void build_grass();

 private:
  void on_destroy() override { body.reset(); }
  void on_room_start() override;
  void on_draw(Canvas& canvas) override;

  std::vector<Vertex> grass_strip;
};

/// The road's height at a horizontal position, as every piece that stands on the road works it out from a segment.
double road_height(const Segment& segment, double x);
/// The segment whose left end is nearest to the point.
Ref<Segment> nearest_segment(World& world, Vec2 point);
/// The first segment, in the order they were laid, whose box a vertical line from `top` to `bottom` at `x` crosses.
Ref<Segment> segment_crossed(World& world, double x, double top, double bottom);

}  // namespace wf::police
