#pragma once

#include <string>

#include "core/game_object.hpp"

namespace wf::island_wash {

/// A soap bubble on a brushed cell. It wobbles, and now and then bursts; the water bursts it at once.
class Bubble final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_wash_bubl";

  bool bursting() const { return burst_; }
  void burst(double speed);

 private:
  void on_create() override;
  void on_animation_end() override;

  std::string pop_animation;
  bool burst_ = false;
  Timer until_shown{this, [this] {
                      alpha = 1;
                      figure.speed = 1;
                      figure.play(pop_animation + "_1");
                    }};
};

/// A twinkle on a rinsed cell.
class Twinkle final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_star_wash";

 private:
  void on_create() override;
  void on_step() override;

  bool shrinking = false;
  bool waited = false;  ///< done waiting
  Timer until_grow{this, [this] { waited = true; }};
};

}  // namespace wf::island_wash
