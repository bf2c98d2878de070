#pragma once

#include <deque>
#include <vector>

#include "core/touch/touchable.hpp"

namespace wf::hub {

/// The town's hint hand. It comes from above, so as not to cover what it points at, works through its tasks and fades.
class obj_main_menu_help final : public GameObject {
 public:
  struct Task {
    Vec2 pos;
    bool pressing;  ///< how it looks when the task is done
    int time;       ///< frames to get there, or to wait there
    Callback on_end;
    Ref<mtObj> carried;  ///< feels the hand as its finger meanwhile
  };

  explicit obj_main_menu_help(const std::vector<Task>& tasks) : task_queue(tasks.begin(), tasks.end()) {}

  bool hint_circle = false;  ///< dims the rest of the screen
  bool repeats = false;

  void fade_out() { fading_out = true; }

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void draw_spotlight(Canvas& canvas) const;

  void work();
  void finish_task();

  std::deque<Task> task_queue;
  Vec2 task_start;
  int frames_done = 0;
  bool fading_out = false;
  double circle_cntr = 0;  // degrees
};

/// A hand that taps there once.
void show_one_tap(World& world, Vec2 place);
/// A hand that taps there again and again, in a spotlight.
void show_endless_taps(World& world, Vec2 place);
void fade_out_hands(World& world);

}  // namespace wf::hub
