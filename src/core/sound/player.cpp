/*
 * Plays sounds and voices, each watched by an `obj_snd` of its own that goes through up to three
 * states: waiting to speak, playing, and counting down its end pause. `sndPlay` and `voicePlay`
 * make the player, and its `on_step` then moves it on, removes it and calls back. The players find
 * each other through the world, which is how exclusive sounds silence the rest and voices take
 * turns.
 */
#include "core/sound/player.hpp"

#include <algorithm>

#include "core/helpers/log.hpp"
#include "core/saves/saves.hpp"

namespace wf {
namespace {

constexpr double sound_priority = 10;
constexpr double voice_priority = 20;
constexpr int stalled_frames_to_stop = 27;

/// The player stays even when nothing plays, so that its callback comes.
Ref<obj_snd> watch(World& world, std::string_view name, bool voice, const Sound& sound, const Streaming& how) {
  // Made even without a sound. The caller then gets an empty reference, while the player lives on
  // in the world to deliver the callback.
  const auto player = world.create<obj_snd>({}, 0, name, voice, sound, how);
  return sound ? player : nullptr;
}

std::optional<std::string> find_voice(World& world, std::string_view name) {
  for (const std::string_view folder : {"", "mg_passagers/"}) {
    std::string path = fmt::format("{}{}/voice/{}.ogg", folder, world.state<Saves>().current_mod, name);
    if (world.platform().assets.exists(path)) return path;
  }
  return std::nullopt;
}

}  // namespace

obj_snd::obj_snd(std::string_view name, bool voice, Sound sound, const Streaming& how)
    : name(name), voice(voice), sound(std::move(sound)), loop(how.loop), on_end(how.on_end), pause(how.end_pause) {}

// The loop flag must go too: `on_step` returns early for a looping player, which would then never
// be removed. Clearing `waiting_for` keeps a queued voice from starting later.
void obj_snd::stop() {
  loop = false;
  on_end = {};
  waiting_for.clear();
  sound.stop();
}

void obj_snd::wait_to_speak(std::string file, double gain) {
  waiting_for = std::move(file);
  waiting_gain = gain;
}

bool obj_snd::others_speaking() const {
  return std::ranges::any_of(world().all<obj_snd>(), [this](const obj_snd& other) {
    // Among waiting voices the lower id goes first. If any waiting voice counted, two of them
    // would hold each other back for ever.
    return &other != this && other.voice && (other.sound || (other.waiting() && other.id() < id()));
  });
}

void obj_snd::on_step() {
  if (waiting()) {
    if (others_speaking()) return;
    // `exchange` empties `waiting_for`, so the next step takes the player as a playing one.
    sound = world().mixer().stream(std::exchange(waiting_for, {}),
                                   {.loop = loop, .priority = voice_priority, .gain = waiting_gain, .voice = true});
    pre_pos = 0;
    err_pos = 0;
    return;
  }
  if (loop) return;
  watch_for_stall();
  // The pause counts down only once the sound is over. With 2, two steps pass and the third calls
  // back.
  if (sound || pause-- > 0) return;
  // Gone first, so that the callback finds no voice speaking and may start the next.
  destroy();
  on_end();
}

void obj_snd::watch_for_stall() {
  if (sound.paused()) return;
  const double position = sound.position();
  // Any movement starts the count anew, and 27 steps in a row on one position end the stream.
  err_pos = position == std::exchange(pre_pos, position) ? err_pos + 1 : 0;
  if (err_pos >= stalled_frames_to_stop) sound.stop();
}

void obj_snd::on_room_end() {
  // Stopping drops the callback, so it can't come in the next room. A kept room lets its sounds go
  // on.
  if (!world().room_kept) stop();
}

Ref<obj_snd> sndPlay(World& world, std::string_view path, const Streaming& how) {
  if (how.exclusive) {
    for (obj_snd& player : world.all<obj_snd>()) {
      // Voices are left alone here, while an exclusive voice silences everything.
      if (!player.voice) player.stop();
    }
  }
  const std::string file = fmt::format("{}.ogg", path);
  if (!world.platform().assets.exists(file)) sd(world, "AAAAAAAAA SOUND NOT FOUND", path);
  Sound sound;
  if (world.state<Saves>().sound) sound = world.mixer().stream(file, {.loop = how.loop, .priority = sound_priority});
  return watch(world, path, false, sound, how);
}

Ref<obj_snd> voicePlay(World& world, std::string_view name, const Streaming& how) {
  const auto file = find_voice(world, name);
  // `loop` is left out on purpose of the callback: a looping player with nothing to play would
  // never reach its end.
  if (!file) return watch(world, name, true, {}, {.on_end = how.on_end, .end_pause = how.end_pause});

  sd(world, *file);
  if (how.exclusive) {
    // Comes after the test for the file, so a missing voice silences nobody.
    for (obj_snd& player : world.all<obj_snd>()) player.stop();
  }
  const double gain = world.state<Saves>().sound ? 1 : 0;
  if (how.after_voices && std::ranges::any_of(world.all<obj_snd>(), [](const obj_snd& other) {
        return other.voice && (other.sound || other.waiting());
      })) {
    const auto player = world.create<obj_snd>({}, 0, name, true, Sound{}, how);
    player->wait_to_speak(*file, gain);
    // Returned directly, because `watch` would give an empty reference for a player whose sound
    // has not started.
    return player;
  }
  const Sound sound =
      world.mixer().stream(*file, {.loop = how.loop, .priority = voice_priority, .gain = gain, .voice = true});
  return watch(world, name, true, sound, how);
}

void stop_voice(const Ref<obj_snd>& player) {
  if (!player) return;
  // Stops first, as a destroyed player lets its sound play out.
  player->stop();
  player->destroy();
}

void stop_voices(World& world) {
  for (obj_snd& player : world.all<obj_snd>()) {
    if (player.voice) stop_voice(&player);
  }
}

}  // namespace wf
