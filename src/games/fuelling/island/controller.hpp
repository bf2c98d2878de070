#pragma once

#include <array>
#include <string>

#include "core/game_object.hpp"
#include "games/fuelling/dev/island_sets_editor.hpp"
#include "games/fuelling/island/boat.hpp"
#include "games/fuelling/island/nozzle.hpp"
#include "games/fuelling/island/pump.hpp"
#include "games/fuelling/island/tanks.hpp"

/// Fuelling an island boat: the boat that the child has just put together swims up to the quay, its tank cap glowing in
/// the colour of its fuel. Up to three nozzles hang on the pump; only the one of that colour takes hold at the tank,
/// by itself, and slides in. Then each push of the pump's handle fills the glass column a step, and when it is full
/// the boat swims away to the wash.
namespace wf::fuelling {

/// The game: the boat's arrival, the nozzles on their stands, the pushes, the hints, and the developers' keys.
class BoatFuelling final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_fuel_controller";

  static constexpr std::array<double, 3> pistol_y_pos{233, 325, 417};
  /// Where the boat stands in the tank records, and how large it is drawn.
  static constexpr Vec2 recorded_place{450, 308};
  static constexpr double boat_scale = 0.9;
  /// The boat floats this much higher than its tank record says, so that its keel shows over the water in front.
  static constexpr Vec2 afloat{0, -36};
  /// What the boat does at the quay, from its arrival to its going.
  static constexpr std::array<std::string_view, 3> boat_animations{"dock_swimin_3", "dock_idle_3", "dock_swimout_3"};

  bool dev_mode = false;
  bool tutorial = false;  ///< the first visit's guided play
  bool one_pistol_tutor = false;
  int fuel_step = 0;  ///< 0 no nozzle in; 1 in; k + 1 after k pushes
  int tap_cnt = 3;
  int dev_tap_cnt = 3;  ///< the pushes that the developers' key F writes into the table
  std::string boat;     ///< the boat's key
  BoatTank tank_pos;    ///< with the boat at its recorded place
  /// How far the boat, its cap, the glint and the tank stand above their recorded places: `afloat`, and on a screen
  /// too wide to show the whole hull there, as much further as it takes.
  Vec2 boat_lift = afloat;
  Colour true_col;
  bool tutor_pumped = false;
  int dev_active_color = 0;          ///< the developers' choice among the six fuels
  Ref<ColourSetsEditor> dev_editor;  ///< the island colour sets' editor, over the quay
  std::string dev_message;

  Ref<obj_empty> tank_cap;
  Ref<obj_empty> sun_anim;
  Ref<PumpColumn> column;
  Ref<PumpHandle> handle;
  Ref<FuelledBoat> trans;
  std::array<Ref<BoatNozzle>, 3> nozzles;

  bool all_pushed() const { return fuel_step - 1 >= tap_cnt; }
  Vec2 tank() const { return tank_pos.tank + boat_lift; }

  void boat_docked();
  void nozzle_taken();
  void nozzle_in();
  void column_full_step();
  void boat_gone();
  /// Restarts the hint's wait for what the child should do now.
  void rearm_hint();

 private:
  void on_create() override;
  void on_key(Key key) override;
  void on_draw(Canvas& canvas) override;

  void hint();
  void dev_choose_colour(int index);

  Timer hint_timer{this, &BoatFuelling::hint};
};

}  // namespace wf::fuelling
