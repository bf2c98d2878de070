#pragma once

#include "games/police/race.hpp"

namespace wf::police {

/// A plank of a rope bridge over a gap in the road, or one of the two posts that it hangs from. The planks hang end
/// to end on springy ropes, so the bridge sags and swings under the car.
class BridgePiece final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_bridge";

  static constexpr double plank_length = 55;

  BridgePiece(RaceParts& race, bool corner, bool left, Ref<BridgePiece> previous, int index)
      : RaceObject(race), corner(corner), left(left), previous(std::move(previous)), index(index) {}

  const bool corner;  ///< a post
  const bool left;    ///< the near post
  Ref<BridgePiece> previous;
  const int index;
  Body body;
  Joint rope;

  /// Hangs it from the piece before it, between the two points given.
  void join(Vec2 from, Vec2 to, double frequency);
  bool crossed_by(double x, double top, double bottom) const;

 private:
  void on_create() override;
  void on_destroy() override;
  void on_room_start() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  void build_body();
  double half_height() const { return sprite().height() / 2; }
};

}  // namespace wf::police
