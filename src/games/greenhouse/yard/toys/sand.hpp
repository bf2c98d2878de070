#pragma once

#include "games/greenhouse/yard/carried.hpp"

namespace wf::greenhouse {

/// Carries sand from the sandbox to the bucket.
class obj_scoop final : public obj_interactive_drag {
 public:
  obj_scoop() : obj_interactive_drag({.art = "scoop.png", .bounce = 0.1}) {}

 private:
  void show_pose() override;
};

/// The scoop fills it, and a tap tips the sand out.
class SandBucket final : public obj_interactive_drag {
 public:
  static constexpr std::string_view known_as = "obj_sandbucket";

  SandBucket() : obj_interactive_drag({.art = "gh_sand_buscket", .bounce = 0.35}) { poses = {"idle_0", "idle_1"}; }
  bool on_action(obj_interactive_drag& item) override;

 private:
  void on_tap() override;
  void on_animation_end() override;

  Ref<obj_scoop> scoop;  // while it pours
};

class obj_sandbox final : public obj_interactive {
 public:
  obj_sandbox() : obj_interactive("sandbox.png") {}
  bool on_action(obj_interactive_drag& item) override;
};

}  // namespace wf::greenhouse
