#pragma once

#include <array>
#include <vector>

#include "core/game_object.hpp"
#include "engine/graphics/mask.hpp"
#include "games/common/stamp_layer.hpp"
#include "games/common/system_pause_watch.hpp"

namespace wf::railway_wash {

class RailwayWash;

/// A tool that sweeps the vehicle in one stroke, right and back: the brush and the sprayer.
class StrokeTool;

/// Where foam has landed, and how much of the vehicle that covers: the vehicle is cut into square zones, and a zone
/// counts once some foam has landed in it. A vehicle with no zones at all counts as foamed.
class FoamZones {
 public:
  static constexpr double zone_size = 32;

  FoamZones() = default;
  /// The zones of `area` that `pose` touches.
  FoamZones(const Shape& pose, const Rect& area);

  int count() const { return static_cast<int>(inside_.size()); }
  int filled() const { return filled_; }
  std::span<const Rect> inside() const { return inside_; }
  /// Foam has landed at that point. Whether it was the zone's first.
  bool land(Vec2 point);
  void clear_fill();
  /// The zone of that column and row of the grid, inside the vehicle or not, is washed clean of its wet dirt, and
  /// counts as filled. Whether it was still wet.
  bool dry(int column, int row);
  /// What wet dirt that zone still holds, from 1 to 0.
  double wetness(int column, int row) const;
  /// The zone of the grid that holds the point.
  std::pair<int, int> zone_at(Vec2 point) const;
  /// More than `share` of the zones, less the vehicle's `allowance` of zones, have foam.
  bool past(double share, int allowance) const { return filled_ > share * count() - allowance || inside_.empty(); }

 private:
  std::optional<std::size_t> cell(int column, int row) const;

  Rect area_;
  int columns_ = 0;
  std::vector<int> zone_of_cell_;  // -1 outside the vehicle
  std::vector<double> wet_;        // by cell
  std::vector<bool> hit_;
  std::vector<Rect> inside_;
  int filled_ = 0;
};

/// Ten upright stripes across the vehicle, each as much shown as its value: the tools lower them as they pass.
class Stripes {
 public:
  static constexpr int count = 10;

  std::array<double, count + 1> values{};  // the last repeats the one before it

  Stripes() { reset(); }
  void reset();
  /// A tool on stripe `stripe` (which may lie beyond either end) sets it to `value`, and when it has jumped since
  /// the last call, the stripes it has come over too.
  void sweep(int stripe, double value);

 private:
  std::optional<int> previous_;
};

/// What makes the vehicle look dirty, foamed and wet: it lies on the vehicle, cut to the shape of its pose.
class FoamHolder final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_g2_bubleholder";
  enum class Phase { foam, brush, rinse };

  FoamHolder(Ref<RailwayWash> wash, Ref<Instance> vehicle, Shape pose, Rect area, int allowance)
      : pose(std::move(pose)), area(area), allowance(allowance), wash(std::move(wash)), vehicle(std::move(vehicle)) {}

  Phase state = Phase::foam;
  Stripes stripes;
  double rinse_alpha = 1;  ///< how strongly the wet dirt shows while the sprayer works
  const Shape pose;
  const Rect area;  ///< the pose's box in the room
  const int allowance;
  FoamZones zones;

  /// A bubble of that look has landed on the vehicle.
  void land(Vec2 at, Vec2 second_stamp, double bubble_scale, double bubble_angle, int frame);
  /// The tool's stripe update, once a frame while it works.
  void sweep(StrokeTool& tool);
  void start_rinse();
  /// Washes the wet dirt out of the zone that holds the point and of its four neighbours, once the layers are made.
  void clean_zones_around(Vec2 point);

 private:
  struct Stamp {
    Vec2 at;
    double scale;
    int frame;
  };
  struct FoamRecord {
    Vec2 at, second;
    double scale, angle;
    int frame;
  };

  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void on_key(Key key) override;
  /// Starts the brush, and sends the gun away, once enough of the vehicle is foamed.
  void check_thresholds();

  Rect layer_area() const { return area.grown(margin); }
  void build(Canvas& canvas);
  /// Whose box it returns, in the room.
  Rect stamp_foam(Canvas& canvas, const FoamRecord& foam);
  void draw_striped(Canvas& canvas, const StampLayer& layer, bool inverse, double alpha) const;

  static constexpr double margin = 20;

  Ref<RailwayWash> wash;
  Ref<Instance> vehicle;
  bool cut_due_ = false;
  SystemPauseWatch system_pauses_;

  std::vector<Stamp> dirt_, wet_dirt_;
  std::vector<FoamRecord> foam_;
  std::size_t foam_drawn_ = 0;
  StampLayer shape_, dirt_and_foam_, wet_;
};

/// The allowance, in zones, that a vehicle hard to cover gets off both foam thresholds: its rig's
/// `"games": {"wash": {"foam_allowance": 15}}`, else none.
int foam_allowance(World& world, std::string_view vehicle);

}  // namespace wf::railway_wash
