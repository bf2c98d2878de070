#pragma once

#include "games/police/pickups.hpp"
#include "games/police/race.hpp"

namespace wf::police {

class HelpHand;

/// A steel lid at road level over the ramp into or out of a tunnel. Shut, the car drives over it; open, it slides
/// together towards its fixed end, and the car drops down into the tunnel or climbs out of it.
class TunnelCover final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_tonnel_luke";

  static constexpr int length = 7;

  explicit TunnelCover(RaceParts& race, bool left) : RaceObject(race), left(left) {}

  const bool left;  ///< the entry, which reaches to the left of its fixed end
  bool active = false;
  double slide_offset = 0;
  Body body;

  void build();
  double full_length() const;
  bool crossed_by(double x, double top, double bottom) const;

 private:
  void on_create() override;
  void on_destroy() override { body.reset(); }
  void on_room_start() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  Sound snd_open;
  bool body_removed = false;
};

/// A round sign before a tunnel. Tapped, it opens the way down for the car.
class TunnelSign final : public RaceTapTarget {
 public:
  static constexpr std::string_view known_as = "obj_race_tonnel_sign";
  using RaceTapTarget::RaceTapTarget;

 private:
  void on_create() override;
  void on_step() override;
  void on_press() override;

  void offer_help() override;
};

/// The tunnel cover nearest to a point.
Ref<TunnelCover> nearest_cover(World& world, Vec2 point);

}  // namespace wf::police
