#pragma once

#include <string>
#include <vector>

#include "games/police/race.hpp"

namespace wf::police {

class HelpHand;

/// A piece that a piece of junk bursts into: its picture, where it lies on the item, and the size of its box.
struct Fragment {
  std::string_view name;
  Vec2 offset;  ///< from the item's position, in picture pixels
  Vec2 size;    ///< of its box; none for the picture's size less 4 px each way
};

/// The fragments of each type of junk; empty for a type that has none.
const std::vector<Fragment>& fragments_of(std::string_view type);
inline constexpr std::array<std::string_view, 8> random_junk{"conus",  "box",     "rock",   "trash",
                                                             "bottle", "lighter", "wheels", "poshta"};

/// Rubbish on the road: a cone, a box, a rock, a bin, a bottle, a street lamp, tyres, a post box or a fence. Kicked up
/// by a robber it hops and glows red as an obstacle: the child can smash it with a tap, or the car runs into it and
/// takes damage.
class Junk final : public RaceObject<mtObj> {
 public:
  static constexpr std::string_view known_as = "obj_race_byaka";

  static constexpr double item_scale = 1.2;

  explicit Junk(RaceParts& race, std::string type) : RaceObject(race), type(std::move(type)) {}

  std::string type;
  bool move = false;  ///< hopping
  double share = -1;
  Vec2 need;  ///< where the hop goes
  bool helped = false;
  Body body;

  /// Kicked up by a robber, towards that point.
  void kick(Vec2 target);
  bool loose() const { return static_cast<bool>(body); }

 private:
  void on_create() override;
  void on_destroy() override;
  void on_room_start() override;
  void on_step() override;
  void on_end_step() override;
  void on_press() override;
  void on_draw(Canvas& canvas) override;

  void build_body(bool first);
  void burst(bool tapped);
  void hit_car();
  void offer_help();

  Sprite picture;
  Ref<HelpHand> help;
  double glow_alpha = 0;
  double glow_step = 0.1;
  Timer help_timer{this, &Junk::offer_help};
};

/// A piece of burst junk, which tumbles away and drops out of sight.
class FlyingFragment final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_byaka_part";

  FlyingFragment(RaceParts& race, Fragment row, double angle, bool tapped)
      : RaceObject(race), row(row), turn(angle), tapped(tapped) {}

 private:
  void on_create() override;
  void on_destroy() override { body.reset(); }
  void on_room_start() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  void build_body();

  Fragment row;
  double turn;
  bool tapped;
  int countdown = 0;
  bool fallen = false;
  Body body;
};

}  // namespace wf::police
