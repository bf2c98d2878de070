#pragma once

#include <string_view>

#include "engine/math/geometry.hpp"

namespace wf {

class World;

inline constexpr std::string_view lever_show_sound = "tmg_lever_start";
inline constexpr std::string_view lever_move_sound = "tmg_lever";
inline constexpr std::string_view lever_back_sound = "tmg_lever_back";

/// Where a room's lever stands, and how it comes and goes.
struct TracingSettings {
  enum class Entrance { slide, fade };

  Vec2 start_pos_lever_path;  ///< where the panel rests
  double start_offset = 0;    ///< how far right of there the first panel waits
  Entrance entrance = Entrance::slide;
  bool fades_with_finger = false;  ///< a fade is as quick as the finger on the lever
  bool space_restarts = true;      ///< the developer's space key starts the room again
};

/// The street games slide the lever in from the right; the building site and the test room fade it in on the left.
TracingSettings tracing_settings(World& world);

}  // namespace wf
