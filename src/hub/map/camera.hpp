#pragma once

#include <optional>

#include "core/touch/touchable.hpp"

namespace wf::hub {

/// Moves the view over the town. One finger drags the map and lets it coast, two pinch it, and tutorials and pointers
/// make it glide. Each visit begins where the last one ended.
class obj_main_menu_camera final : public mtObj {
 public:
  Vec2 scroll_pulse;  ///< the view's velocity; a car carried to the edge of the screen sets it

  /// Jumps to the first screen of the town, or that far right of it, at zoom 1.
  void show_start(double shift = 0);
  /// Glides until the view's corner is there, or as near as the map allows.
  void glide_to(Vec2 corner, std::optional<double> zoom = {});
  bool gliding() const { return glide.has_value(); }
  /// The map stops following the finger, which has picked something up.
  void let_go() { drag.reset(); }
  /// A car in the child's hand keeps two fingers from pinching the map; the car says when it is taken and let go.
  void hold_car(bool held) { car_held = held; }

 private:
  struct Glide {
    Vec2 start;
    Vec2 finish;
    double start_zoom;
    double finish_zoom;
    double left = 1;  ///< the share of it that is still to come
  };
  struct Drag {
    Vec2 finger;  ///< where it was a frame ago, less the part of a pixel that the view has yet to follow
    Vec2 first_corner;
    bool is_moved = false;
  };
  struct Pinch {
    double start_zoom;
    double first_spread;
  };

  void on_create() override;
  void on_step() override;
  void on_global_press() override;
  void on_release() override;
  void on_room_end() override;

  Vec2 corner() const { return world().camera.top_left(); }
  Vec2 kept_on_map(Vec2 wanted_corner, Vec2 size) const;
  void show(Vec2 wanted_corner, Vec2 size);
  void zoom_to(double zoom);

  bool follow_pinch();
  bool follow_wheel();
  void follow_finger();
  void coast();
  void step_glide();

  std::optional<Glide> glide;
  std::optional<Drag> drag;
  std::optional<Pinch> pinch;
  bool car_held = false;
};

inline obj_main_menu_camera& camera(World& world) { return *world.find<obj_main_menu_camera>(); }

}  // namespace wf::hub
