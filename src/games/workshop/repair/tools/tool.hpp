#pragma once

#include "core/touch/touchable.hpp"
#include "games/common/guided.hpp"
#include "games/common/spray.hpp"
#include "games/common/tool_hose.hpp"
#include "games/workshop/repair/spots/spot.hpp"

namespace wf::workshop {

class obj_g5_control;

/// A tool of the repair shop. The child brings it to a spot, and as soon as they touch it runs twice around the spot
/// by itself. When no spot needs it any more, it leaves.
class RepairTool : public mtObj, public Guided {
 public:
  struct Build {
    std::string_view skeleton;
    Vec2 home;
    Vec2 tip;      ///< where it works, from its position
    double reach;  ///< around the tip
    Vec2 patch;    ///< the size of the ellipse that it covers
    obj_g5_damage::State works_on;
    SaveKey<bool> tutorial_due;
  };
  /// From the finger that holds it to its position.
  static constexpr Vec2 grip{-30, -18};

  const Build build;
  Ref<obj_g5_damage> target;  ///< the spot that it is running around

  Vec2 tip() const { return pos + build.tip; }
  /// The spots that still need it, in the order in which they were made.
  std::vector<Ref<obj_g5_damage>> spots_to_do() const;

 protected:
  enum class Action { resting, held, working };

  RepairTool(Ref<obj_g5_control> shop, const Build& build) : build(build), shop(std::move(shop)) {}

  /// Makes the sounds fit.
  virtual void on_action(Action action) = 0;
  /// In every frame of work.
  virtual void on_work() = 0;
  virtual void on_left() = 0;

  void on_create() override;
  void on_step() override;
  void on_guide_begin() override;
  void on_guide_end() override;
  /// A looping sound that is silent for now, and ends with the tool.
  Sound silent_loop(std::string_view name);

  Ref<obj_g5_control> shop;
  Ref<Spray> spray;

 private:
  void on_destroy() override;
  void on_press() override;
  void on_release() override;
  void on_end_step() override;

  void act(Action action);
  Ref<obj_g5_damage> touched_spot() const;
  void start_lap(obj_g5_damage& spot);
  void end_lap();
  void go_home();
  void leave();

  std::vector<Sound> loops;
};

/// The air hose of a repair tool, which hangs from above the screen.
class RepairHose : public ToolHose {
 protected:
  RepairHose(Ref<Instance> tool, std::string_view picture) : ToolHose(std::move(tool), picture, 12) {}

  /// The way up from a socket that the hose leaves along `lead`.
  static HoseCurve hanging(Vec2 socket, Vec2 lead);
};

}  // namespace wf::workshop
