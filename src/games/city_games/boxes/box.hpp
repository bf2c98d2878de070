#pragma once

#include <string>

#include "core/game_object.hpp"

namespace wf::city_games {

/// A load on its pallet. It waits by the kerb, hops onto the lift's fork and rides there.
class obj_arrow_control_item final : public GameObject {
 public:
  /// Where on that lift's fork it belongs.
  Vec2 seat_on(const Instance& lift) const { return lift.bone_pos(bone_name); }
  /// Hops onto the fork, and calls back when it has sat there for a moment.
  void box_to_lift(Instance& lift, Callback when_settled);
  /// Swells and shrinks a little, about its full size, until it is stopped. The game leaves its boxes still.
  void start_pulse() { pulse_timer.start(pulse_interval); }
  void stop_pulse() { pulse_timer.stop(); }

 private:
  static constexpr int pulse_interval = 1;  // frames

  void on_create() override;
  void on_end_step() override;
  void on_draw(Canvas& canvas) override;
  void pulse();

  std::string bone_name;
  bool box_lifted = false;
  Ref<Instance> carrier;  ///< once it has landed on the fork
  Callback on_settled;
  int time = 0;  ///< the steps that the pulse has taken
  Timer pulse_timer{this, &obj_arrow_control_item::pulse};
  Timer until_settled{this, [this] { on_settled(); }};
};

}  // namespace wf::city_games
