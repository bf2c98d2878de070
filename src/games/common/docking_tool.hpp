#pragma once

#include <optional>
#include <string_view>

#include "core/touch/touchable.hpp"
#include "games/common/guided.hpp"

namespace wf {

/// A tool that the child carries to the one place where it is wanted: a nozzle to a tank, a part to its hook. Let go
/// near enough, the right one slides in and docks; any other, or one let go too far away, goes home. Only one of the
/// room's tools is carried at a time. A demonstrating hand may guide it straight in.
class DockingTool : public obj_drag, public Guided {
 public:
  /// What it sounds like: built-in sounds, or with `streamed` files below the game's folder.
  struct Sounds {
    std::string_view taken = "gc_drag_start";
    std::string_view missed = "gc_drag_fail";
    std::string_view docked = "gc_drag_success";
    bool streamed = false;
  };

  /// Distances in pixels, speeds in pixels a frame.
  struct Rules {
    double docking_distance = 0;  ///< from its tip to where it is wanted
    double docking_speed = 0;
    double return_speed = 0;
    double hanging_up_speed = 0;  ///< home from the dock, when the work is done
    double lifted_by = 0;         ///< in depth, while it is carried
    BannerCorner banner = BannerCorner::top_left;
    Sounds sounds{};
  };

  bool busy = false;  ///< the choice has been made: it can no longer be taken

  /// The end that goes in.
  virtual Vec2 tip() const = 0;
  /// Where it stands once docked.
  virtual Vec2 docked_place() const = 0;
  /// Where its tip is wanted; none when it is the wrong tool.
  virtual std::optional<Vec2> wanted_at() const = 0;
  /// Whether, let go as it is now, it goes in: by default when its tip is near enough to where it is wanted.
  virtual bool lands() const;

  /// It is taken from its place, by a finger or a hand.
  void lift();
  /// It has been let go, and is not wanted.
  void go_home();
  /// It has reached the place where it is wanted.
  void dock();

 protected:
  explicit DockingTool(const Rules& rules) : rules(rules) {}

  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_release() override;
  void on_guide_begin() override { lift(); }
  void on_guide_end() override;

  /// Home from the dock.
  void hang_up_home();
  /// It has been let go as it is now: it goes in where it lands, or else home.
  void settle_where_let_go();

  virtual void on_lifted() {}
  virtual void on_taken() {}
  virtual void on_let_go() {}
  /// It is the one, and is on its way in.
  virtual void on_chosen() {}
  virtual void on_docked() {}
  /// Every tool is at home, and none is carried.
  virtual void on_all_home() {}
  /// It was let go away from home, and goes back.
  virtual void on_missed() { play(rules.sounds.missed); }

  void play(std::string_view sound) const;

 private:
  bool at_home() const { return nearly(distance(pos, start_pos()), 0); }
  void settle();

  const Rules rules;
  double init_depth = 0;
};

}  // namespace wf
