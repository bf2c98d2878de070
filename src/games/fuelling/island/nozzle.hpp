#pragma once

#include <optional>

#include "games/common/docking_tool.hpp"
#include "games/fuelling/fuel_colours.hpp"

namespace wf::fuelling {

class BoatFuelling;

/// One nozzle. The one of the boat's colour takes hold within 100 px of the tank, even while the finger moves on,
/// rises over the opening and slides in; any other goes home when let go.
class BoatNozzle final : public DockingTool {
 public:
  static constexpr std::string_view known_as = "island_obj_fuel_pistol";

  BoatNozzle(BoatFuelling* game, int ind, Colour my_col);

  static constexpr double takes_hold_within = 100;
  /// How far its hose leaves it turned beyond its own tilt, in degrees.
  static constexpr double hose_turn = 24;

  const int ind;  ///< 0 top, 1 middle, 2 bottom
  const Colour my_col;
  bool placed = false;        ///< in the tank, or on its way in
  bool in_tank = false;       ///< all the way in, its hose working
  bool start_shader = false;  ///< drawn cut at the tank's opening

  Vec2 tip() const override { return pos; }
  /// Where a hand holds it.
  Vec2 grip() const;
  Vec2 docked_place() const override;
  std::optional<Vec2> wanted_at() const override;
  /// It takes hold by itself, never on being let go.
  bool lands() const override { return false; }

  /// How far it has come from its stand towards the tank: 0 at the stand, 1 at the tank.
  double nearness() const;
  /// Its hose.
  struct HoseBend {
    Vec2 first_min{196, 0}, first_max{120, -55};
    Vec2 second_min{-320, 249}, second_max{-474, 379};
  };
  HoseBend bend;

  /// In the developers' mode the top nozzle marks the tank's point, which key F writes into the table.
  bool is_marker() const;
  /// The demonstrating hand has been sent away before it brought it in: home it goes.
  void drop_from_hand();
  /// The work is done: home, and no more taking.
  void retire();

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void on_draw_end(Canvas& canvas) override;
  void on_taken() override;
  void on_missed() override;
  void on_docked() override;
  void on_all_home() override;

  void on_release() override;
  bool takes_hold_now() const;
  void take_hold();

  Ref<BoatFuelling> game;
};

}  // namespace wf::fuelling
