#pragma once

#include <optional>
#include <string>

#include "games/police/parts.hpp"
#include "games/police/schedule.hpp"

namespace wf::police {

/// Lays the road ahead of the camera, one piece a frame while its budget lasts, and puts on each new segment what
/// the schedule has made due.
class RoadBuilder {
 public:
  RoadBuilder(World& world, RaceParts& race) : world_(world), race_(race) {}

  /// A new road of those hills, with nothing due and every countdown at its first length.
  void begin(std::uint64_t seed);
  /// The next piece, while the budget allows one; then, outside the tutorial and until the level is won, the schedule
  /// counts it.
  void lay_ahead();

  Ref<Segment> lay_plain_segment();
  /// A flat segment at the next place, at that height.
  Ref<Segment> lay_flat(double height, double at_depth = depths::road);
  void lay_bridge();
  void lay_tunnel_piece();
  void lay_platform();
  void lay_police_station();
  /// The level's catches are complete: the station is laid ahead and nothing else comes.
  void lay_station_ahead();

  /// Makes something due on the next segments, as its countdown does. Junk piles up; of anything else one at a time
  /// is due.
  void make_due(Coming what, int count = 1);
  int due(Coming what) const { return due_.at(static_cast<std::size_t>(what)); }
  const Schedule& schedule() const { return schedule_; }

  /// Junk on the segment: of that type, or else of one drawn afresh. Settled junk lies still from the start; other
  /// junk may be kicked by a robber behind it.
  void place_junk(const Ref<Segment>& segment, std::optional<std::string> type = {}, bool settled = false);

 private:
  template <class T, class... Args>
  Ref<T> create(Vec2 at, double at_depth, Args&&... args) {
    return world_.create<T>(at, at_depth, race_, std::forward<Args>(args)...);
  }

  /// Puts on a new segment what is due and what its slope allows. `slope` is the segment whose slope counts, the
  /// upper road over a tunnel's floor.
  void spawn_on(const Ref<Segment>& segment, const Ref<Segment>& slope, bool in_tunnel_slot);
  void place_scooter(const Ref<Segment>& segment);
  void place_ramp(const Ref<Segment>& segment);

  bool may_count(Coming what) const;
  bool comes(Coming what);
  int draw(const Lengths& lengths);
  int& due_of(Coming what) { return due_.at(static_cast<std::size_t>(what)); }

  World& world_;
  RaceParts& race_;
  Schedule schedule_;
  std::array<int, countdowns.size()> due_{};
};

}  // namespace wf::police
