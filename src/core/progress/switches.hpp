#pragma once

namespace wf {

// Seconds of idleness before a hint.
inline constexpr double afk_time_help = 8;
inline constexpr double lt_time_help = 6;       ///< while a railway game is played for the first time
inline constexpr double time_pause_helper = 5;  ///< in a station's interactive episode

/// Features that can be turned on and off for a run.
struct Switches {
  bool ad = true;                         ///< banners and interstitials may show, and games end behind the gates
  bool gc_drag_fail_on = true;            ///< a missed drop in a railway game makes a sound
  bool walking_driver = true;             ///< the driver walks beside the railway puzzle's vehicle
  bool clips_only = false;                ///< the railway goes from one station stage straight to the next
  bool enable_interactive_video = false;  ///< the station's interactive episodes
  bool driver_enable = true;              ///< the train driver's game is on the railway's route
  bool welding_visible = true;            ///< and so is welding
};

}  // namespace wf
