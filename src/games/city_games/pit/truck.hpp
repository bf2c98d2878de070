#pragma once

#include "core/game_object.hpp"

namespace wf::city_games {

/// The dump truck at the pit. It tips a third of its sand in at a time, and its last load ends the game.
class obj_pit_repair_ts final : public GameObject {
 public:
  static constexpr int last_anm = 2;

  int stage = 0;  ///< the part of the pit that is being filled, or comes next

  /// Tips the next load, and says how many frames that takes.
  int fill();

 private:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void stand_by();

  bool filling = false;
  bool is_snd_lst = false;  ///< the sound of its leaving is still due
  Sound snd_idle_ts;
  Sound snd_backfill;
};

}  // namespace wf::city_games
