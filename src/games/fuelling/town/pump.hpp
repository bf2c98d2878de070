#pragma once

#include "core/touch/touchable.hpp"

namespace wf::fuelling {

class obj_g3_control;

/// The big button that springs up once the nozzle is in. Four presses fill the tank.
class obj_g3_pump final : public mtObj {
 public:
  enum class State { hidden, rising, ready, pumping, fading };

  explicit obj_g3_pump(obj_g3_control* game);

  State state = State::hidden;

  /// Where a finger presses it.
  Vec2 button() const;
  void rise();
  /// One press, by the child or by the tutorial's hand.
  void stroke();
  void fade() { state = State::fading; }

 private:
  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_animation_end() override;

  void rest();

  Ref<obj_g3_control> game;
};

}  // namespace wf::fuelling
