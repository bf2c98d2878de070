#pragma once

#include <string>

#include "core/game_object.hpp"

namespace wf {

/// Plays a file of the current language's sound pack, or else of the English one, and calls back when it is over.
class obj_fsnd final : public GameObject {
 public:
  obj_fsnd(std::string name, Callback on_end, int end_pause = 0)
      : name(std::move(name)), on_end(std::move(on_end)), pd(end_pause) {}

 private:
  void on_create() override;
  void on_step() override;
  void on_room_end() override;
  void on_destroy() override { sound.stop(); }
  void finish();

  std::string name;
  Callback on_end;
  int pd;
  Sound sound;
  double last_position = 0;
  int stalled_frames = 0;
};

}  // namespace wf
