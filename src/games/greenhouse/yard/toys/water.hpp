#pragma once

#include "games/greenhouse/yard/toys/spills.hpp"

namespace wf::greenhouse {

/// The watering can.
class obj_bailer final : public obj_interactive_drag {
 public:
  obj_bailer() : obj_interactive_drag({.art = "gh_bailer", .bounce = 0.1}) { poses = {"idle_0", "idle_1"}; }

  void pour_over(const Instance& flower);

 private:
  void on_animation_end() override;
};

/// A potted flower, which opens when it is watered or tapped.
class obj_flower_base : public obj_interactive_drag {
 public:
  bool on_action(obj_interactive_drag& item) override;

 protected:
  explicit obj_flower_base(std::string_view skin)
      : obj_interactive_drag({.art = "gh_flowers", .bounce = 0.3, .skin = skin, .tap_snd = "gh_objects_flower"}) {}

 private:
  void on_animation_end() override;
};

class obj_flower_0 final : public obj_flower_base {
 public:
  obj_flower_0() : obj_flower_base("flowers_0") {}
};

class obj_flower_1 final : public obj_flower_base {
 public:
  obj_flower_1() : obj_flower_base("flowers_1") {}
};

class obj_flower_2 final : public obj_flower_base {
 public:
  obj_flower_2() : obj_flower_base("flowers_2") {}
};

/// The hose's puddle.
class obj_water final : public Spill {
 public:
  explicit obj_water(Callback on_gone) : Spill("gh_water"), on_gone(std::move(on_gone)) {}

 private:
  void on_destroy() override { on_gone(); }

  Callback on_gone;
};

/// A tap turns it on, and it runs into a puddle. It fills the watering can.
class obj_hose final : public obj_interactive {
 public:
  obj_hose() : obj_interactive("gh_hose") {}

  void restore(const Record& record) override;
  bool on_action(obj_interactive_drag& item) override;

 private:
  void on_first_frame() override;
  void on_release() override;
  void on_step() override;
  void on_animation_end() override;

  void set_sound(bool running);
  void make_puddle();
  void save_water(std::int64_t id) const;

  bool left_a_puddle = false;  // in an earlier visit
  Ref<obj_water> water;
  Ref<obj_bailer> bailer;
  Sound gush;
};

}  // namespace wf::greenhouse
