/*
 * Starts built-in effects and lists those that must end with the room, until `ss_stop` stops them
 * and empties the list. The two tunes are never listed, so they play on across rooms.
 */
#include "core/sound/sounds.hpp"

#include <fmt/core.h>

#include <vector>

#include "core/rooms/room_change.hpp"
#include "core/saves/saves.hpp"
#include "engine/world/world.hpp"

namespace wf {
namespace {

/// The effects that the room has started.
struct RoomSounds {
  std::vector<Sound> sound_session;
};

}  // namespace

Sound snd(World& world, std::string_view name, const SoundEffect& how) {
  const auto& saves = world.state<Saves>();
  Mixer& mixer = world.mixer();
  // Of the two tunes, only the menu's is held to the music setting here; `MusicControl` checks it
  // before starting either.
  if (!saves.sound || (name == snd_menu_bg && !saves.music)) return {};
  if (!mixer.has(name)) {
    world.platform().journal.log(fmt::format("there is no sound {}", name));
    return {};
  }

  mixer.stop(name);
  Sound sound = mixer.play(name, {.loop = how.loop, .priority = how.priority});
  if (how.ends_with_room && name != snd_menu_bg && name != snd_game_music) {
    auto& session = world.state<RoomSounds>().sound_session;
    // Dropping empty handles at each addition keeps the list short in a long stay.
    std::erase_if(session, [](const Sound& earlier) { return !earlier; });
    session.push_back(sound);
  }
  return sound;
}

void ss_stop(World& world) {
  if (world.state<RoomFlow>().room_next_ == rm_pause) return;
  for (const Sound& sound : std::exchange(world.state<RoomSounds>().sound_session, {})) sound.stop();
}

}  // namespace wf
