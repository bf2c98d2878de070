#pragma once

#include "core/touch/touchable.hpp"
#include "engine/world/kind.hpp"
#include "games/common/tool_hose.hpp"

namespace wf::railway_wash {

class RailwayWash;

/// What every tool of the railway's wash does when the child takes it and lets it go: the hints wait meanwhile.
class RailwayWashTool : public mtObj {
 public:
  Vec2 home;

 protected:
  explicit RailwayWashTool(Ref<RailwayWash> wash) : wash(std::move(wash)) {}

  /// The child takes it: the hints stop, and the hands go.
  virtual void taken();
  virtual void let_go();

  Ref<RailwayWash> wash;
};

/// The foam gun, which the child sweeps over the vehicle. Its bubbles fly off to the left and stick where they land.
class FoamGun : public RailwayWashTool {
 public:
  static constexpr Vec2 nozzle{-94, -15};
  static constexpr Vec2 hose_socket{30, 70};

  explicit FoamGun(Ref<RailwayWash> wash) : RailwayWashTool(std::move(wash)) {}

  bool busy = false;        ///< it has done its work: it drives off once it is let go
  bool bubble_hit = false;  ///< a bubble reached the vehicle in this frame

  /// The foam has covered enough: it is let go and leaves.
  void force_release() { on_release(); }

 protected:
  void on_create() override;
  void on_press() override;
  void on_release() override;
  void on_begin_step() override { bubble_hit = false; }
  void on_end_step() override;
  void on_draw(Canvas& canvas) override;
  void on_room_end() override;
  void on_key(Key key) override;

  void hold(Vec2 finger_offset);
  void start_spray_loops();
  void fade_spray_loops();
  virtual double loop_fade_seconds() const { return 0.001; }
  /// Near home it bobs gently.
  double bob_offset() const;

  Vec2 grab_offset;
  bool driving_off = false;
  bool returning_ = false;
  bool bob_on = true;
  double bob_value = 0.1, bob_sign = 1, bob_side = 1;
  Sound soap_s, soap_so;

 private:
  void spray();
  void bob();
};

/// Every foam gun answers to the design's name of the plain one, from which the demonstrating one derives.
inline const KindFamily foam_guns{typeid(FoamGun), "obj_g2_foamgun"};

class PlainFoamGun final : public FoamGun {
 public:
  static constexpr std::string_view known_as = "obj_g2_foamgun";
  using FoamGun::FoamGun;
};

/// The gun's hose: it sags below the gun, lower the lower the gun is held, and rises to the top right of the hall.
class GunHose final : public ToolHose {
 public:
  static constexpr std::string_view known_as = "obj_wash_hose";
  explicit GunHose(Ref<Instance> gun) : ToolHose(std::move(gun), "spr_wash_hose", 20) {}
  HoseCurve curve() const override;

 private:
  void on_end_step() override;
  void on_key(Key key) override;

  double depth_nudge_ = 0;  // the developer's, for one frame
};

/// A hose that trails a tool from its very origin, as the gun's hose sags, to a nearer end above the hall.
class TrailingHose final : public ToolHose {
 public:
  static constexpr std::string_view known_as = "obj_g2_hosew";
  explicit TrailingHose(Ref<Instance> tool) : ToolHose(std::move(tool), "spr_wash_hose", 20) {}
  HoseCurve curve() const override;

 private:
  void on_end_step() override;
};

/// A bubble of foam in flight from the gun. Where it ends its flight it lands on the vehicle, bounces off, or misses.
class Bubble : public GameObject {
 public:
  double dist_ = 0;
  double speed_ = 17;
  double direction_ = 180;

 protected:
  void on_create() override;
  void on_step() override;
  /// The first bubble drawn in a frame draws them all.
  void on_draw(Canvas& canvas) override;

 private:
  std::int64_t drawn_in_ = -1;  ///< the world's frame
  Vec2 start_;
  double start_scale_ = 0, full_scale_ = 0, ddist_ = 0;
  Vec2 second_stamp_;
  bool flying_on_ = false;
};

/// Every bubble answers to the design's name of the plain one, from which the unseen one derives.
inline const KindFamily bubbles{typeid(Bubble), "obj_g2_flyBuble"};

class FlyingBubble final : public Bubble {
 public:
  static constexpr std::string_view known_as = "obj_g2_flyBuble";
};

/// A bubble that the gun also throws from its far side, unseen until it has left the nozzle; its landings count.
class GhostBubble final : public Bubble {
 public:
  static constexpr std::string_view known_as = "obj_wash_flyBubleGhost";

 private:
  void on_create() override;
  void on_step() override;
};

/// A fleck that the brush or the sprayer flings off the vehicle.
class Fleck final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_g2_flyoutbuble";

 private:
  void on_create() override;
  void on_step() override;
  int life_ = 0;
  double direction_ = 0, speed_ = 0;
};

/// A tool that makes one stroke over the vehicle, pulled to the right and back; the foam holder watches it.
class StrokeTool : public RailwayWashTool {
 public:
  static constexpr double minx = 130;
  static constexpr double maxx = 880;

  int moves_left = 1;  ///< 1 on the stroke out, 0 on the way back
  bool move_out = false;
  double previous_x = 0;

  /// The stroke has reached its turn or its end: what the tool does when a move ends.
  virtual void end_of_move() = 0;
  void drop() { md = false; }
  bool held() const { return md; }

 protected:
  using RailwayWashTool::RailwayWashTool;

  void follow();
  /// Sweeps, and flings flecks where it is over the vehicle. Whether it was.
  bool work();
  void on_press() override;
  void on_release() override;

  double grab_x = 0;
  bool on_line = false;
};

/// The spinning brush. The foam sets it turning; when the gun has gone it comes in, and the child pulls it over.
class Brush : public StrokeTool {
 public:
  explicit Brush(Ref<RailwayWash> wash) : StrokeTool(std::move(wash)) { moves_left = 2; }

  bool busy = true;
  bool spinning() const { return figure.speed > 0; }
  void spin_up();
  void enter();
  void end_of_move() override;
  void stop_loops();

 protected:
  void on_create() override;
  void on_end_step() override;
  void on_press() override;
  void on_room_end() override;

  Sound rotate_s, rotate_so;
  Timer gesture{this, &Brush::show_gesture};

 private:
  void show_gesture();
};

/// Every brush answers to the design's name of the plain one, from which the demonstrating one derives.
inline const KindFamily brushes{typeid(Brush), "obj_g2_brush"};

class PlainBrush final : public Brush {
 public:
  static constexpr std::string_view known_as = "obj_g2_brush";
  using Brush::Brush;
};

/// The water sprayer, which rinses the vehicle in one stroke and ends the wash.
class WaterSprayer : public StrokeTool {
 public:
  explicit WaterSprayer(Ref<RailwayWash> wash) : StrokeTool(std::move(wash)) {}

  bool move_in = true;
  void end_of_move() override;

 protected:
  void on_create() override;
  void on_end_step() override;
  void on_press() override;
  void on_room_end() override;

  Sound wsnd, wosnd;
  Timer until_ready{this, &WaterSprayer::ready};

 private:
  void ready();
};

/// Every sprayer answers to the design's name of the plain one, from which the demonstrating one derives.
inline const KindFamily water_sprayers{typeid(WaterSprayer), "obj_g2_water_figater"};

class PlainWaterSprayer final : public WaterSprayer {
 public:
  static constexpr std::string_view known_as = "obj_g2_water_figater";
  using WaterSprayer::WaterSprayer;
};

}  // namespace wf::railway_wash
