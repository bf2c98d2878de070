#pragma once

#include <array>
#include <string_view>

#include "engine/world/world.hpp"

namespace wf::police {

/// The race's sounds, each a file of the pack's sound folder.
enum class RaceSound {
  engine_slow,
  engine_fast,
  engine_boosted,
  alarm,
  engine_broken,
  house_close,
  house_open,
  repair,
  repaired,
  chain,
  robber_run,
  robber_cash_machine,
  robber_fly,
  robber_throw,
  robber_scooter_take,
  robber_scooter,
  robber_scooter_throw,
  robber_catch,
  hatch_open,
  hatch_close,
  copter_appear,
  copter_idle,
  copter_away,
  progress_add,
  progress_level_up,
  ramp_up,
  flash_activate,
  tunnel_open,
  tunnel_button,
  junk_rock_burst,
  junk_bottle_burst,
  junk_cone_burst,
  junk_tyres_burst,
  junk_box_burst,
  junk_bin_burst,
  junk_post_box_burst,
  junk_lamp_burst,
  junk_fence_burst,
};

inline constexpr int race_sound_count = static_cast<int>(RaceSound::junk_fence_burst) + 1;

/// The file's name in the sound folder, without ".ogg".
std::string_view race_sound_file(RaceSound sound);
/// The sound that a piece of junk of that type makes when it bursts; none for an unknown type.
std::optional<RaceSound> junk_burst_sound(std::string_view type);

/// The race's sounds, opened once for a race and closed with it. Each plays at most once at a time: playing it again
/// starts it afresh.
class RaceSounds {
 public:
  void open(World& world);
  void close();
  bool is_open() const { return world_ != nullptr; }

  /// Empty while sound is off, or before the sounds are open.
  Sound play(RaceSound sound, bool loop = false);

 private:
  World* world_ = nullptr;
  std::array<Sound, race_sound_count> playing_;
};

}  // namespace wf::police
