#pragma once

#include <array>
#include <functional>

#include "core/game_object.hpp"

namespace wf {

/// An object whose behaviour is given to it as functions, for what is too small to be a kind of its own.
/// With none it does nothing and draws nothing.
class base_object final : public GameObject {
 public:
  using Hook = std::function<void(base_object&)>;
  static constexpr int alarm_count = 4;

  Hook onDestroy;
  Hook onStep;
  Hook onRoomStart;
  Hook onRoomEnd;
  Hook onGameEnd;
  Hook onSocial;  ///< an outside service has answered
  std::function<void(base_object&, Canvas&)> onDraw;
  std::array<Hook, alarm_count> onAlarm;
  std::array<Timer, alarm_count> alarm{timer_for(0), timer_for(1), timer_for(2), timer_for(3)};

 private:
  void on_destroy() override { run(onDestroy); }
  void on_step() override { run(onStep); }
  void on_room_start() override { run(onRoomStart); }
  void on_room_end() override { run(onRoomEnd); }
  void on_game_end() override { run(onGameEnd); }
  void on_begin_step() override {
    for (int i = 0; i < world().platform().answers.delivered(); ++i) run(onSocial);
  }
  void on_draw(Canvas& canvas) override {
    if (onDraw) onDraw(*this, canvas);
  }

  /// Takes a copy: a hook may replace itself.
  void run(Hook hook) {
    if (hook) hook(*this);
  }
  Timer timer_for(int index) {
    return Timer(this, [this, index] { run(onAlarm.at(index)); });
  }
};

}  // namespace wf
