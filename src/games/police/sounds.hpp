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
  engine_brocken,
  house_close,
  house_open,
  repair,
  repeared,
  chain,
  robber_run,
  robber_bankomat,
  robber_fly,
  robber_throw,
  robber_samokat_take,
  robber_samokat,
  robber_samokat_throw,
  robber_catch,
  luke_open,
  luke_close,
  copter_appear,
  copter_idle,
  copter_away,
  progress_add,
  progress_lvlup,
  tramp_up,
  flash_activate,
  tonnel_open,
  button_tonnel,
  byaka_rock_destroy,
  byaka_bottle_destroy,
  byaka_conus_destroy,
  byaka_wheels_destroy,
  byaka_box_destroy,
  byaka_trash_destroy,
  byaka_poshta_destroy,
  byaka_lighter_destroy,
  byaka_fence_destroy,
};

inline constexpr int race_sound_count = static_cast<int>(RaceSound::byaka_fence_destroy) + 1;

/// The file's name in the sound folder, without ".ogg".
std::string_view race_sound_file(RaceSound sound);
/// The sound that a piece of junk of that type makes when it bursts; none for an unknown type.
std::optional<RaceSound> byaka_destroy_sound(std::string_view type);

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
