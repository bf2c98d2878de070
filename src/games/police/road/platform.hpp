#pragma once

#include "games/police/race.hpp"

namespace wf::police {

enum class PlatformType { platform, ramp, pillar, trigger };
enum class PillarTop { none, flat, left, right };

/// A part of a raised road on pillars, with a jump over a gap in its middle: a level plate, a tilted plate, a
/// pillar, or the invisible trigger in the gap that sees a car fall in.
class PlatformPiece final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_platform";

  explicit PlatformPiece(RaceParts& race, PlatformType type) : RaceObject(race), type(type) {}

  const PlatformType type;
  bool left = false;  ///< a ramp that rises to the right
  bool jump_ramp = false;
  bool checked = false;
  bool deactivate = false;
  double shown_share = 1;
  PillarTop top_type = PillarTop::none;
  Body body;

  void build_body();
  bool crossed_by(double x, double top, double bottom) const;

 private:
  void on_create() override;
  void on_destroy() override { body.reset(); }
  void on_room_start() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  /// The car has fallen into the gap or got stuck: no piece of the section carries anything any more.
  void switch_section_off();

  double prev_x = -1e9;
  int stalled_frames = 0;
};

/// The platform piece nearest to a point.
Ref<PlatformPiece> nearest_platform(World& world, Vec2 point);

}  // namespace wf::police
