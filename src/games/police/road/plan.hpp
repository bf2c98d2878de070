#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "games/police/race.hpp"
#include "games/police/road/height.hpp"

namespace wf::police {

/// The pieces that wait to be laid on the road, one a frame.
enum class Piece { ground, bridge, tunnel, platform, police_station };

/// The road ahead: where its next piece goes, the hills that it follows, the pieces that wait to be laid, and its
/// budget of places. Laying a piece spends places; a segment that falls far behind gives its place back.
class RoadPlan {
 public:
  static constexpr int bridge_length = 3;   ///< places
  static constexpr int tunnel_length = 20;  ///< pieces, with its entry and its exit

  /// A new road of those hills, with nothing laid and nothing waiting.
  void begin(std::uint64_t seed);
  std::uint64_t seed() const { return seed_; }

  /// The height line of the hills at the left end of a column.
  double height_at(std::int64_t column) const { return road_height_at(column, seed_, shape_); }
  /// The height line of the next segment's columns; the road's right end is then where that segment ends.
  std::array<double, segment_columns> next_heights();
  /// The height line at the road's right end, where the next piece starts.
  double right_height() const { return right_height_; }

  /// Where the road's first place lies; the places before it were laid with the start.
  void start_at(double x) { start_x_ = x; }
  /// The left end of a place, that many after the next.
  double next_free_x(int ahead = 0) const { return start_x_ + segment_width * (next_place_ + ahead); }
  int next_place() const { return next_place_; }
  /// A piece of that many places was laid.
  void take(int places) {
    next_place_ += places;
    budget_ -= places;
  }
  /// A piece of that many places is gone, far behind.
  void give_back(int places) { budget_ += places; }
  /// Whether a piece may be laid now.
  bool has_room() const { return budget_ > 0; }

  std::deque<Piece> queue;
  int tunnel_left = 0;  ///< the pieces of the tunnel under way that are still to be laid

 private:
  std::uint64_t seed_ = 0;
  RoadShape shape_;
  std::int64_t next_column_ = 0;
  double right_height_ = 0;
  double start_x_ = 0;
  int next_place_ = 0;
  int budget_ = 0;
};

}  // namespace wf::police
