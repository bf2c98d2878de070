#pragma once

#include "core/touch/touchable.hpp"
#include "games/common/lever/way.hpp"

namespace wf {

class obj_tracing_controller;

/// The knob that the child drags along the groove. It never leaves the groove, snaps into each corner, and slides
/// back when let go.
class obj_lever final : public mtObj {
 public:
  enum class State { hidden, coming, ready, finished, going };

  obj_lever(Ref<obj_tracing_controller> controller, LeverWay way);

  const LeverWay way;
  State state = State::hidden;

  /// The ends of the stretch that it must travel next.
  Vec2 segment_start() const { return point == 0 ? way.lever_pos : way.vertex(point - 1); }
  Vec2 segment_end() const { return way.vertex(point); }

 private:
  void on_create() override;
  void on_step() override;
  void on_press() override;
  void on_release() override;

  void follow_finger();
  void finish();
  void slide_back();
  void come_in(double fade_step);
  void go_out(double fade_step);
  double fade_rate();

  Ref<obj_tracing_controller> controller;
  int point = 0;  ///< the vertex that it is heading for
  bool returning = false;
  Vec2 last_finger;
};

}  // namespace wf
