#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/game_object.hpp"
#include "games/common/docking_tool.hpp"
#include "games/common/tool_hose.hpp"
#include "games/fuelling/dev/island_sets_editor.hpp"
#include "games/fuelling/island/tanks.hpp"

/// Fuelling an island boat: the boat that the child has just put together swims up to the quay, its tank cap glowing in
/// the colour of its fuel. Up to three nozzles hang on the pump; only the one of that colour takes hold at the tank,
/// by itself, and slides in. Then each push of the pump's handle fills the glass column a step, and when it is full
/// the boat swims away to the wash.
namespace wf::fuelling {

class island_obj_fuel_controller;
class island_obj_fuel_nasos;

/// One nozzle. The one of the boat's colour takes hold within 100 px of the tank, even while the finger moves on,
/// rises over the opening and slides in; any other goes home when let go.
class island_obj_fuel_pistol final : public DockingTool {
 public:
  island_obj_fuel_pistol(island_obj_fuel_controller* game, int ind, Colour my_col);

  static constexpr double takes_hold_within = 100;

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

  Ref<island_obj_fuel_controller> game;
};

/// The hose behind a nozzle, bending as the nozzle nears the tank; a gulp runs along it at each push.
///
/// For developers tuning its bends: while 1, 2 or 3 is held, the curve's first, middle or far point follows the
/// pointer, and when the key comes up the log says where the point now lies from where the bend would put it.
class island_obj_hose final : public ToolHose {
 public:
  explicit island_obj_hose(Ref<island_obj_fuel_pistol> nozzle);

  bool activated = false;  ///< its nozzle is in the tank
  /// How far the developer has moved each of the curve's three points from where the bend puts them.
  std::array<Vec2, 3> tuned{};
  /// A gulp of fuel sets off along it.
  void pump() {
    if (activated) flowing = true, shift = 0;
  }

  HoseCurve curve() const override;

 private:
  void on_step() override;
  void tune();
  /// The curve as the bend alone lays it, and as the tuning moves it: each point follows the ones before.
  HoseCurve laid(const std::array<Vec2, 3>& moved) const;

  Ref<island_obj_fuel_pistol> nozzle;
  bool flowing = false;
  std::array<bool, 3> tuning{};
};

/// The pump's handle. Shut until a nozzle is in; each push fills a step.
class island_obj_fuel_nasos final : public mtObj {
 public:
  explicit island_obj_fuel_nasos(island_obj_fuel_controller* game) : game(game) {}

  /// Where a hand shows a push.
  static constexpr Vec2 press_point{848, 376};

  bool locked = true;

  void open();
  /// One push, by the child or by the demonstrating hand.
  void push();

 private:
  void on_create() override;
  void on_press() override { push(); }
  void on_animation_end() override;

  void show(std::string_view animation);

  Ref<island_obj_fuel_controller> game;
  Ref<obj_empty> hose;
};

/// The pump's glass column.
class island_obj_fuel_station final : public GameObject {
 public:
  explicit island_obj_fuel_station(island_obj_fuel_controller* game) : game(game) {}

 private:
  void on_create() override;
  void on_animation_end() override;

  Ref<island_obj_fuel_controller> game;
};

/// The boat, and the cap of its tank that rides with it.
class island_obj_fuel_trans final : public GameObject {
 public:
  island_obj_fuel_trans(island_obj_fuel_controller* game, Ref<obj_empty> cap) : game(game), cap(std::move(cap)) {}

  void play(std::string_view animation);
  bool docked() const { return figure.animation() == "dock_idle_3"; }

 private:
  void on_create() override;
  void on_animation_end() override;

  Ref<island_obj_fuel_controller> game;
  Ref<obj_empty> cap;
};

class island_obj_fuel_controller final : public GameObject {
 public:
  static constexpr std::array<double, 3> pistol_y_pos{233, 325, 417};

  bool dev_mode = false;
  bool tutorial = false;  ///< the first visit's guided play
  bool one_pistol_tutor = false;
  int fuel_etap = 0;  ///< 0 no nozzle in; 1 in; k + 1 after k pushes
  int tap_cnt = 3;
  int dev_tap_cnt = 3;  ///< the pushes that the developers' key F writes into the table
  std::string boat;     ///< "g13"
  BoatTank bak_pos;
  Colour true_col;
  bool tutor_nasos_pumped = false;
  int dev_active_color = 0;             ///< the developers' choice among the six fuels
  Ref<island_obj_fuel_dev> dev_editor;  ///< the island colour sets' editor, over the quay
  std::string dev_message;

  Ref<obj_empty> krishka;
  Ref<obj_empty> sun_anim;
  Ref<island_obj_fuel_station> obj_station;
  Ref<island_obj_fuel_nasos> obj_nasos;
  Ref<island_obj_fuel_trans> trans;
  std::array<Ref<island_obj_fuel_pistol>, 3> obj_pistol;

  bool all_pushed() const { return fuel_etap - 1 >= tap_cnt; }
  Vec2 tank() const { return bak_pos.tank; }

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

  Timer hint_timer{this, &island_obj_fuel_controller::hint};
};

}  // namespace wf::fuelling
