#pragma once

#include <optional>

#include "core/touch/touchable.hpp"
#include "games/common/guided.hpp"
#include "games/common/sparks.hpp"
#include "games/common/spray.hpp"
#include "games/common/tool_hose.hpp"
#include "games/workshop/welding/controller.hpp"

namespace wf::welding {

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
    /// rests above or beside the vehicle's cab, at that height in the room, clear of the faces there on any screen.
    Vec2 rest;
    bool rest_below_top;
    /// It rises from there as far as it must to rest clear of the vehicle below it, its lamps and roof included,
    /// though never up to the view's top; where the vehicle leaves no room above it, it waits beside the vehicle on the
    /// right, the side that the tools come from and the grinder rests on. Either way it and the hand that shows it
    /// keep off the pause button.
    bool rest_above_vehicle;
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
  /// Where the hand that shows the tool is drawn while the tool stands at `at`.
  Rect hand_box(Vec2 at) const;

  /// A hand takes the tool and carries its tip through the points, the first at `approach_speed` and the others at
  /// `speed`, then lets go. Given `run_frames`, it lets go that many frames after reaching the first point, and the
  /// child carries on from there.
  void demonstrate(std::vector<Vec2> tip_path, double approach_speed, double speed, int run_frames = 0);

 protected:
  WeldingTool(Ref<WeldingController> stage, const Build& build) : build(build), stage(std::move(stage)) {}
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

  Ref<WeldingController> stage;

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
  /// Where it rests: how far right of its usual place (left, when negative), at what height, bobbing how far.
  struct Rest {
    double shift, height, bob;
  };
  std::optional<Rest> rest;
  Rest resting_place() const;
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

/// The welding torch, which comes first.
class Torch final : public WeldingTool {
 public:
  static constexpr std::string_view known_as = "obj_w_svarka";

  explicit Torch(Ref<WeldingController> stage);

 private:
  void on_left() override { stage->bring_grinder(); }
  void on_guide_begin() override;
  bool works_unheld() const override { return shown_by_hand; }

  bool shown_by_hand = false;
};

/// The grinder, which smooths the weld and throws sparks as it works.
class Grinder final : public WeldingTool {
 public:
  static constexpr std::string_view known_as = "obj_w_grinder";

  explicit Grinder(Ref<WeldingController> stage);

 private:
  void on_create() override;
  void on_leaving() override;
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

}  // namespace wf::welding
