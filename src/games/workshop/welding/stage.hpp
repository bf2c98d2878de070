#pragma once

#include <optional>

#include "core/hints/timed_hands.hpp"
#include "core/touch/touchable.hpp"
#include "games/common/docking_tool.hpp"
#include "games/common/guided.hpp"
#include "games/common/sparks.hpp"
#include "games/common/spray.hpp"
#include "games/common/stage_vehicle.hpp"
#include "games/common/stamp_layer.hpp"
#include "games/common/tool_hose.hpp"
#include "games/workshop/welding/crack.hpp"

/// The railway's welding stage: the child welds a crack in the vehicle that was just built, grinds the weld smooth
/// and paints it in the vehicle's own colour; then the vehicle drives off and the railway's chain goes on.
namespace wf::welding {

enum class Phase { weld, grind, choose_paint, spray, done };

class obj_w_dm;
class obj_w_helper;
class obj_w_pulver;
class obj_w_trans;

/// The stage's controller. It picks one of the vehicle's six cracks and keeps what the others read.
class obj_w_ctrl final : public GameObject {
 public:
  std::string transport;
  int ind = 0;
  DamageVariant crack;
  PaintEntry paint;
  Ref<obj_w_dm> damage;
  Ref<obj_w_helper> helper;
  Ref<obj_w_trans> vehicle;

  Vec2 seam_start() const { return crack.seam.front(); }
  Vec2 seam_end() const { return crack.seam.back(); }
  Vec2 centre() const;

  // Each step calls for what comes after it.
  void bring_grinder();
  void bring_paint();
  void drive_off();

 private:
  void on_create() override;
  void speak_opening();

  Timer until_opening{this, &obj_w_ctrl::speak_opening};
  Timer until_grinder{this, &obj_w_ctrl::bring_grinder_now};
  void bring_grinder_now();
};

/// The crack on the vehicle, as the child works it: open, welded, ground bright and at last painted over. Its three
/// looks are baked once, and each phase shows the next look through a layer that the tool lays stamp by stamp.
class obj_w_dm final : public GameObject {
 public:
  Phase repair_stage = Phase::weld;
  std::vector<Sample> col_list;

  void set_up(const DamageVariant& crack);
  /// Marks the samples within `radius` of `point` for the current phase, and shows the next look there.
  void work_at(Vec2 point, double radius);
  /// Shows the polish under the grinder's disc, which is on the seam.
  void polish_at(Vec2 point, double radius);
  /// Fades the polish under the sprayer's nozzle, so that the vehicle's own paint shows.
  void spray_at(Vec2 nozzle);
  /// Goes on to the next phase, whose look begins hidden.
  void begin(Phase phase);

  std::size_t count(bool Sample::*done) const;
  /// The torch may stop with a sample or two left open; the grinder must do every one.
  bool phase_done() const;
  bool all_done() const;
  /// Whether a circle there touches one of the seam's three stretches.
  bool on_seam(Vec2 point, double radius) const;

 private:
  struct Stamp {
    Vec2 at;
    double radius;
  };
  void on_draw(Canvas& canvas) override;
  void bake(Canvas& canvas);
  void lay(Canvas& canvas);

  DamageVariant crack;
  std::vector<Bead> beads;
  std::vector<CrackPiece> pieces;
  std::array<Sprite, 5> crack_spr;
  std::array<Sprite, 2> kapla_spr;
  Sprite shlif_spr;

  Rect area;                        ///< of the room that the looks cover
  std::array<StampLayer, 3> looks;  ///< open, welded, polished
  StampLayer worked;                ///< where the current phase's tool has been
  StampLayer shown;                 ///< the next look, within `worked`
  std::vector<Stamp> stamps;        ///< of this phase, so that a lost layer is laid again whole
  std::size_t stamps_laid = 0;
};

/// The torch or the grinder: it rides in, bobs at rest, is carried over the seam and works what its tip passes,
/// goes back to rest when let go, and leaves when its work is done. On the first visit a hand of its own carries it.
class WeldingTool : public obj_drag, public Guided {
 public:
  /// How far in from the view's edges a finger may carry it.
  struct Bounds {
    double left, right, top, bottom;
  };
  struct Build {
    std::string_view skeleton;
    std::string_view rest_animation;
    std::string_view held_animation;
    std::string_view work_animation;
    Vec2 tip;      ///< from its position, before it is turned
    double reach;  ///< around the tip
    double scale;
    double tilt;  ///< it stands turned by that many degrees, and its tip with it
    std::string_view hose;
    Vec2 hose_socket;             ///< where the hose goes in, from its position, before it is turned
    std::string_view held_sound;  ///< heard while it is held
    std::string_view work_sound;  ///< heard instead while it works on the seam; none for a tool that has no other
    Vec2 hand;                    ///< where the demonstrating hand holds it, from its position
    double hand_rise;             ///< of what is left to full, a frame, that the demonstrating hand fades in by
    /// Where it rests: so far left of the view's right edge, and so far below the view's top or, for a tool that
    /// rests beside the vehicle's cab, at that height in the room, clear of the faces there on any screen.
    Vec2 rest;
    bool rest_below_top;
    Bounds bounds;
    Bounds under_top_banner;     ///< kept below a banner at the top left
    Bounds above_bottom_banner;  ///< and above one at the bottom left
    double banner_room;          ///< kept from the banner's square while it is held
  };
  const Build build;
  Vec2 tip() const { return pos + tip_offset(); }
  Vec2 tip_offset() const { return rotated(build.tip, angle); }
  bool at_rest() const { return resting; }
  bool leaving() const { return gone; }
  bool demonstrating() const { return hand_on || guided(); }
  Vec2 rest_place() const;

  /// A hand takes the tool and carries its tip through the points, the first at `approach_speed` and the others at
  /// `speed`, then lets go. Given `run_frames`, it lets go that many frames after reaching the first point, and the
  /// child carries on from there.
  void demonstrate(std::vector<Vec2> tip_path, double approach_speed, double speed, int run_frames = 0);

 protected:
  WeldingTool(Ref<obj_w_ctrl> stage, const Build& build) : build(build), stage(std::move(stage)) {}
  virtual void on_left() = 0;
  /// Its work is done, and it sets off.
  virtual void on_leaving() {}
  /// Whether it works where it goes although nobody holds it.
  virtual bool works_unheld() const { return false; }
  /// It works on the seam this frame.
  virtual void on_work() {}

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void on_press() override;
  void on_release() override;
  void on_guide_begin() override;
  void on_guide_end() override;

  Ref<obj_w_ctrl> stage;

 private:
  void go_rest();
  void keep_clear_of_banner();
  void leave();
  void held(bool now);
  void walk(std::size_t point);
  void hand_over();
  void sound(bool on_seam);

  bool resting = false;
  bool gone = false;
  double bob = 0;
  Sound held_loop;
  Sound work_loop;
  bool working = false;
  // The demonstration.
  bool hand_on = false;
  double hand_alpha = 0;
  std::vector<Vec2> hand_path;
  double hand_speeds[2]{};
  int hand_run_frames = 0;
  Timer until_hand_over{this, &WeldingTool::hand_over};
};

class obj_w_svarka final : public WeldingTool {
 public:
  explicit obj_w_svarka(Ref<obj_w_ctrl> stage);

 private:
  void on_left() override { stage->bring_grinder(); }
  void on_guide_begin() override;
  bool works_unheld() const override { return shown_by_hand; }

  bool shown_by_hand = false;
};

class obj_w_grinder final : public WeldingTool {
 public:
  explicit obj_w_grinder(Ref<obj_w_ctrl> stage);

 private:
  void on_create() override;
  void on_leaving() override { stage->damage->begin(Phase::choose_paint); }
  void on_left() override { stage->bring_paint(); }
  void on_work() override;

  Ref<Spray> spray;
  GrinderSparks sparks;
};

/// A hose that hangs from above the screen to a tool.
class WeldingHose final : public ToolHose {
 public:
  WeldingHose(Ref<Instance> tool, std::string_view picture, Vec2 socket)
      : ToolHose(std::move(tool), picture, 10), socket(socket) {}

  HoseCurve curve() const override;

 private:
  Vec2 socket;  ///< from the tool's position
};

/// Three clouds puff up over the mended seam, and a drop of the vehicle's colour shows in the last.
class obj_w_cloud final : public GameObject {
 public:
  explicit obj_w_cloud(Colour true_col) : true_col(true_col) {}

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void bubble();

  Colour true_col;
  std::array<Sprite, 3> clouds;
  std::array<double, 3> scale{}, alpha{};
  int grown = 0;
  double drop_alpha = 0;
  bool sprayer_made = false;
  int bubbles = 0;
  Timer until_bubble{this, &obj_w_cloud::bubble};
};

/// The paint sprayer. It waits with an empty slot until the bulb of the vehicle's colour is put in, then sprays the
/// seam from its end to its start and leaves. Its jet always goes first: for a seam whose start lies right of its end
/// it turns round on the way there.
class obj_w_pulver final : public GameObject {
 public:
  static constexpr Vec2 contour{19, -53};
  static constexpr Vec2 nozzle{-150, 30};  ///< as it faces left

  explicit obj_w_pulver(Colour true_color) : true_color(true_color) {}

  Colour true_color;
  bool active = false;
  bool painted = false;

  Vec2 slot() const { return pos + contour; }
  /// Where its jet sprays, the way it is turning to face.
  Vec2 jet() const { return pos + Vec2{nozzle.x * facing, nozzle.y}; }
  /// The right bulb is in: to the seam.
  void approach();

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void run(std::size_t point);
  void leave();

  Sprite slot_picture;
  double facing = 1;  ///< 1 facing left, as it comes in; -1 turned round to the right
};

/// A bulb of paint in the bar at the left. The child carries it to the sprayer's slot; only the vehicle's colour
/// goes in, any other flies home.
class obj_w_bulb final : public DockingTool {
 public:
  obj_w_bulb(Ref<obj_w_pulver> sprayer, Colour my_color);

  const Colour my_color;
  bool right() const { return sprayer && my_color == sprayer->true_color; }

  /// From where it is let go to the slot, as far as it may be and still go in.
  static constexpr double distance_bulb_to_pulver = 80;

  Vec2 tip() const override { return pos; }
  Vec2 docked_place() const override;
  std::optional<Vec2> wanted_at() const override;
  bool lands() const override;

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void on_guide_end() override;
  void on_taken() override;
  void on_chosen() override;
  void on_docked() override;

  Ref<obj_w_pulver> sprayer;
  Sprite glass;
};

/// A hand that points at the crack from above, or from below under a banner at the top; it may bob.
class obj_w_helper_pointer final : public GameObject {
 public:
  bool pointer_anim = false;
  /// Goes after that long.
  void vanish_after(double time) { until_gone.start(seconds(time)); }

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void vanish() { destroy(); }

  Vec2 rest;
  bool going_down = false;
  double pointer_alpha = 0;
  Timer until_gone{this, &obj_w_helper_pointer::vanish};
};

/// Shows the child what to do: on the first visit a hand carries the torch and the right bulb once; afterwards a
/// hand shows the way after a while without work.
class obj_w_helper final : public GameObject {
 public:
  static constexpr double first_wait = 7;
  static constexpr double later_wait = 9;

  bool auto_tutor = false;
  /// A tool has come to rest, or the child has let it go.
  void tool_ready(WeldingTool& tool);
  /// The demonstrating hand has let the torch go part of the way along the seam, for the child to weld the rest.
  void handed_over(WeldingTool& tool);
  void bulbs_ready(obj_w_pulver& sprayer);
  /// The child has taken something: no hand now.
  void taken();
  /// The pointing hands go.
  void drop_pointers();

 private:
  void on_create() override;
  void on_destroy() override { hand.destroy(); }
  void demonstrate();
  void hint();
  Ref<obj_w_helper_pointer> point_at_crack(double depth);

  Ref<obj_base_hand> hand;
  Ref<WeldingTool> tool;
  Ref<obj_w_pulver> sprayer;
  std::array<bool, 3> hinted{};  // torch, grinder, bulbs
  std::array<bool, 2> shown{};   // by a hand: torch, grinder
  bool demonstrating = false;
  bool hint_after_hand_over = false;  ///< the next hint is already set, from the hand-over
  Timer until_demonstration{this, &obj_w_helper::demonstrate};
  Timer until_hint{this, &obj_w_helper::hint};
};

/// The vehicle, standing still until its crack is painted; then it drives off and the chain goes on.
class obj_w_trans final : public StageVehicle {
 public:
  explicit obj_w_trans(std::string transport) : transport(std::move(transport)) {}

 private:
  VehicleStage staging() const override;
  void on_create() override;

  std::string transport;
};

}  // namespace wf::welding
