#pragma once

#include "games/city_games/boxes/box.hpp"

namespace wf::city_games {

/// The mini lift. It only drives forwards, picks up the box that its fork meets, and at the edge of the room carries
/// it out of sight by itself and comes back turned round.
class obj_arrow_control_ts final : public GameObject {
 public:
  enum class State { standing, driving, picking_up, raising, leaving, returning, lowering };

  State state = State::standing;
  int heading = 1;   ///< 1 while the right arrow drives it, -1 while the left one does
  Callback on_stop;  ///< it has come to a halt, or has finished moving its fork

  /// Sets off, if it is standing and has work left. It drives until `halt`, a box or the room's edge stops it.
  bool drive();
  void halt();
  /// Every box has been taken away, and the fork is down.
  bool finished() const { return state == State::standing && !world().exists<obj_arrow_control_item>(); }

 private:
  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_animation_end() override;

  void stand();
  void roll_on();
  void look_for_box();
  void move_fork(State movement, std::string_view animation);
  void auto_move_behind_the_screen();
  void come_back(Vec2 place);
  void sound_engine();

  Ref<obj_arrow_control_item> load;
  double last_x = 0;
  double rolled = 0;  ///< how far its wheels have run, at the size that they are drawn
  Sound snd_idle;
  Sound snd_move;
};

}  // namespace wf::city_games
