#pragma once

#include <string>

#include "core/sound/player.hpp"
#include "engine/world/kind.hpp"
#include "games/common/stage_vehicle.hpp"
#include "games/wash/railway/holder.hpp"
#include "games/wash/railway/tools.hpp"

namespace wf::railway_wash {

/// The vehicle of the stage, standing still in the first pose of its drive-off until it is clean.
class WashedVehicle final : public StageVehicle {
 public:
  static constexpr std::string_view known_as = "obj_wash_trans";
  explicit WashedVehicle(std::string name) : name(std::move(name)) {}
  const std::string name;

  /// Its silhouette as it stands, and the box of that in the room.
  Shape pose() const;

 private:
  VehicleStage staging() const override;
  void on_create() override;
  void on_draw(Canvas& canvas) override { draw_self(canvas); }
};

/// The wash hall, with a floor of boards under the vehicles that run on wheels.
class WashHall final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_wash_bg";
  bool show_boards = true;

 private:
  void on_create() override;
  void on_draw(Canvas& canvas) override;
};

/// The railway's wash. The vehicle of the stage just built is foamed, brushed and rinsed, and then drives off, which
/// ends the railway's chain.
class RailwayWash : public GameObject {
 public:
  std::string machine_name;
  bool ghost_bubbles = true;  ///< the gun also throws bubbles from its far side
  enum class Phase { foam, brush, brush_done, spray } current_phase = Phase::foam;
  Ref<WashedVehicle> transport;
  Ref<FoamGun> foam_gun;
  Ref<Brush> brush_wash;
  Ref<WaterSprayer> sprayer;
  Ref<FoamHolder> holder;

  Timer hint_timer{this, [this] { hint(); }};

  /// How long the child may leave the tools alone before a hint.
  virtual double hint_seconds() const;
  void rearm_hints() { hint_timer.start(seconds(hint_seconds())); }

  // What the holder and the tools report.
  virtual void brush_phase();
  void bring_sprayer();
  virtual void spray_phase();
  virtual void finish();

 protected:
  void on_create() override;
  void on_key(Key key) override;

  virtual void make_tools(double gun_x, double brush_x);
  virtual Ref<WaterSprayer> make_sprayer();
  /// What every finish does before the praise: the layers go, and the vehicle sets off.
  void set_off();
  virtual void opening_line();
  virtual void hint();
  void praise();
  Vec2 hint_target(Vec2 from) const;

  Timer until_opening{this, [this] { opening_line(); }};
};

/// Every wash's controller answers to the design's name of the plain one, from which the demonstrating one derives.
inline const KindFamily railway_washes{typeid(RailwayWash), "obj_wash_controll_trains"};

/// The wash as the child plays it once it has been shown.
class PlainRailwayWash final : public RailwayWash {
 public:
  static constexpr std::string_view known_as = "obj_wash_controll_trains";
};

/// The first railway wash: a hand shows each tool at work, and a voice tells what to do.
class DemonstratedWash final : public RailwayWash {
 public:
  static constexpr std::string_view known_as = "obj_wash_controll_trains_lt";
  bool guidance_may_start = true;
  std::array<bool, 3> first_hint_in_phase{true, true, true};
  bool first_voice_played = false;
  Ref<obj_snd> voice_first_auto_lt;

  double hint_seconds() const override;
  void brush_phase() override;
  void spray_phase() override;
  void finish() override;

 private:
  void on_create() override;
  void on_key(Key key) override;
  void make_tools(double gun_x, double brush_x) override;
  Ref<WaterSprayer> make_sprayer() override;
  void opening_line() override;
  void hint() override;
  void foam_hint();
  void stroke_hint(StrokeTool& tool, std::string_view first_voice, int phase, std::string_view voice);
  void first_gun_voice();
};

/// Stands in the room and makes the controller: the demonstrating one while the wash has not yet been shown.
class WashPicker final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_wash_controler_generator";

 private:
  void on_create() override;
};

}  // namespace wf::railway_wash
