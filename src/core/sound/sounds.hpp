#pragma once

#include <string_view>

#include "engine/sound/mixer.hpp"

/// Built-in effects and music. For streamed files and voices, see player.hpp.
namespace wf {

class World;

inline constexpr std::string_view snd_menu_bg = "snd_menu_bg";
inline constexpr std::string_view snd_game_music = "snd_game_music";

struct SoundEffect {
  bool loop = false;
  double priority = 10;
  bool ends_with_room = true;
};

/// Plays a built-in sound, from its start if it was playing. Empty when sound is switched off, and when there is no
/// such sound, which is only logged.
Sound snd(World& world, std::string_view name, const SoundEffect& how = {});
/// Stops the effects that this room has played, unless it is being left for the pause. Done at every room's end.
void ss_stop(World& world);

}  // namespace wf
