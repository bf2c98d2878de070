#pragma once

#include "games/greenhouse/yard/carried.hpp"

namespace wf::greenhouse {

// The things that need no rules of their own.

// The toolbox's tools: saw, paint roller, hammer, spanner, putty knife and drill.

class obj_saw final : public obj_item {
 public:
  obj_saw() : obj_item({.art = "tools/saw.png", .bounce = 0.1}) {}
};

class PaintRoller final : public obj_item {
 public:
  static constexpr std::string_view known_as = "obj_valik";

  PaintRoller() : obj_item({.art = "tools/valik.png", .bounce = 0.1}) {}
};

class obj_hammer final : public obj_item {
 public:
  obj_hammer() : obj_item({.art = "tools/hammer.png", .bounce = 0.1}) {}
};

class obj_key final : public obj_item {
 public:
  obj_key() : obj_item({.art = "tools/key.png", .bounce = 0.2}) {}
};

class Spatula final : public obj_item {
 public:
  static constexpr std::string_view known_as = "obj_shpatel";

  Spatula() : obj_item({.art = "tools/shpatel.png", .bounce = 0.1}) {}
};

class Screwdriver final : public obj_item {
 public:
  static constexpr std::string_view known_as = "obj_shurupovert";

  Screwdriver() : obj_item({.art = "tools/shurupovert.png", .bounce = 0.1}) {}
};

// The toy box's toys, and a teddy bear that only a stored layout can bring.

class obj_auto final : public obj_item {
 public:
  obj_auto() : obj_item({.art = "toys/auto.png", .bounce = 0.3}) {}
};

class obj_helicopter final : public obj_item {
 public:
  obj_helicopter() : obj_item({.art = "toys/helicopter.png", .bounce = 0.3}) {}
};

class obj_telescope final : public obj_item {
 public:
  obj_telescope() : obj_item({.art = "toys/telescope.png", .bounce = 0.3}) {}
};

class obj_beer final : public obj_item {
 public:
  obj_beer() : obj_item({.art = "toys/beer.png", .bounce = 0.3}) {}
};

class obj_ball final : public obj_interactive_drag {
 public:
  obj_ball() : obj_interactive_drag({.art = "gh_ball", .bounce = 1, .bounce_snd = "gh_objects_ball"}) {}
};

/// A tap knocks it over, or stands it up.
class obj_cone final : public obj_interactive_drag {
 public:
  obj_cone() : obj_interactive_drag({.art = "gh_cone", .bounce = 0.3, .tap_snd = "gh_objects_cones"}) {}
};

/// A tap pulls it out wider, or pushes it together.
class obj_barrier_base : public obj_interactive_drag {
 protected:
  explicit obj_barrier_base(std::string_view skin)
      : obj_interactive_drag({.art = "gh_barriers", .skin = skin, .tap_snd = "gh_objects_cones"}) {}
};

class obj_barriers_right final : public obj_barrier_base {
 public:
  obj_barriers_right() : obj_barrier_base("barrier_0") {}
};

class obj_barriers_left final : public obj_barrier_base {
 public:
  obj_barriers_left() : obj_barrier_base("barrier_1") {}
};

}  // namespace wf::greenhouse
