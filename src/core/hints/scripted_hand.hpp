#pragma once

#include <deque>
#include <optional>

#include "engine/world/world.hpp"

namespace wf {

enum class HandAction { fade_out, fade_in, press, release, move, show_at_once };

/// The hand of the railway and island games. It plays a list of actions, one after another, and goes when it is done.
class obj_hand_tr : public Instance {
 public:
  std::deque<HandAction> action_list;     ///< still to come, front first
  std::optional<HandAction> id_hand_act;  ///< running now
  bool run_hand = false;                  ///< set it once the list is filled
  Vec2 target;                            ///< where `move` goes
  int destroy_type = 0;                   ///< lets a game remove some hands and keep others
  bool path_done = false;                 ///< it has come as far as a release

 protected:
  void on_create() override;
  void on_destroy() override;
  void on_room_end() override;
  void on_step() override;
  void on_draw(Canvas& /*canvas*/) override {}
  void on_draw_end(Canvas& canvas) override { draw_self(canvas); }

 private:
  // Each makes one frame's progress, and is true when there was none left to make.
  bool act(HandAction action);
  bool fade_to(double goal, double step);
  bool squeeze_to(double goal, double step);
  bool glide();

  double spd_var_for_move = 1;  // never reset, so a second move starts faster
};

/// Calls back whenever a scripted hand goes, for whatever reason, so that a game can count its idle time from there.
void when_scripted_hand_goes(World& world, Callback callback);

}  // namespace wf
