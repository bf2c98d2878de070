#pragma once

#include <optional>

#include "core/endings/interstitials.hpp"

namespace wf {

/// The big garage door that drops over a finished game, and rolls up again on the next room.
/// Without a target it is only a break: it opens on the room over which it fell.
class obj_win_end_gate final : public GameObject {
 public:
  /// Ends the room's game and waits in the gate room. Once there is a target, it stays.
  void leave_for(RoomId room);
  /// No confetti and no darkening: the gates fall at once.
  void disable_particles();
  bool rising() const { return state == State::rising; }

 private:
  enum class State { confetti, falling, closed, rising };

  void on_create() override;
  void on_step() override;
  void on_draw_end(Canvas& canvas) override;

  void open();
  /// From 0, out of sight above, to 1, covering the view.
  double lowered() const;
  void draw_confetti(Canvas& canvas) const;
  void draw_gates(Canvas& canvas) const;

  State state = State::falling;
  std::optional<RoomId> target_room;
  OwnedSprite frozen_frame;
  OwnedSprite spr_gates;
  OwnedSprite confetti_skeleton;
  bool need_show_inter = false;
  bool draw_particles = false;
  int counter_particles_anim = 0;
  double alpha_black_bg = 0;
  double movement = 0;  ///< of the fall or the rise, from 0 to 1
  AdBreak ad_break{this, [this] { open(); }};
};

}  // namespace wf
