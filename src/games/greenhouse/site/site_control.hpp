#pragma once

#include "core/touch/screen_locker.hpp"
#include "games/greenhouse/site/building_zone.hpp"

namespace wf::greenhouse {

class obj_construction;

inline constexpr int build_stages = 9;

/// Runs the room: the camera that the child swipes between the house and the yard, the tour of the first visit, the
/// way back to town and the break every few minutes.
class obj_g4_control final : public mtObj {
 public:
  static constexpr double left_border = 0;

  double view_width = 0;
  double right_border = 0;          ///< the camera's x at the far end of the yard
  double build_scene_origin_x = 0;  ///< the middle of the building scene, which is one view wide
  Ref<obj_building_zone> building_zone;
  Ref<obj_construction> construction;
  bool is_loaded = false;
  bool is_scroll = false;  ///< a finger drags the camera; whatever is dragged in its place clears this
  Callback on_toy_pressed;
  Callback on_toy_released;

  /// Whether the child brought a vehicle, and did not just tap the house on the map.
  bool car_entry() const;
  /// Puts the camera's left edge there, or as near as the borders allow.
  void set_camera_x(double x);

 private:
  void on_create() override;
  void on_global_press() override;
  void on_release() override { is_scroll = false; }
  void on_step() override;
  void on_end_step() override;

  void make_yard();
  void finish_entry();
  void plan_tour();
  void start_tour();
  void pan_to(double x, Callback on_arrival);
  void follow_finger();
  void count_minute();

  Ref<Instance> btn_back;
  Ref<obj_screen_locker> tour_locker;
  std::optional<int> scrolling_finger;
  double mdx = 0;            // the finger's x on the screen when the camera last moved
  int time_in_location = 0;  // minutes

  Timer entry{this, &obj_g4_control::finish_entry};
  Timer tour{this, &obj_g4_control::start_tour};
  Timer minute{this, &obj_g4_control::count_minute};
};

}  // namespace wf::greenhouse
