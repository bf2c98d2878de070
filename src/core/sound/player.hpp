#pragma once

#include <string>
#include <string_view>

#include "engine/sound/mixer.hpp"
#include "engine/world/instance.hpp"

namespace wf {

struct Streaming {
  Callback on_end;  ///< comes even when nothing could be played; never after a stop or a room change
  bool loop = false;
  bool exclusive = false;  ///< first stops the other streamed sounds, and for a voice the other voices too
  int end_pause = 0;       ///< frames between the sound's end and `on_end`
  /// A voice waits for the voices that speak before it to end, so that no two are heard at once.
  bool after_voices = false;
};

/// Watches one streamed sound or voice, and calls back when it is over.
/// Destroying it lets the sound play out with no callback; `stop` silences it.
class obj_snd final : public Instance {
 public:
  obj_snd(std::string_view name, bool voice, Sound sound, const Streaming& how);

  /// Silences it for good and drops its callback.
  void stop();

  const std::string name;  ///< as it was given to `sndPlay` or `voicePlay`
  const bool voice;
  Sound sound;  ///< empty while it waits to speak
  bool loop;
  Callback on_end;

  /// A voice waiting for another to end: it has not started yet.
  bool waiting() const { return !waiting_for.empty(); }
  /// It will speak when the voices before it have ended.
  void wait_to_speak(std::string file, double gain);

 private:
  void on_step() override;
  void on_room_end() override;
  void watch_for_stall();
  bool others_speaking() const;

  std::string waiting_for;  ///< the file that it will speak
  double waiting_gain = 1;

  int pause;
  double pre_pos = 0;
  int err_pos = 0;
};

/// Streams `path` + ".ogg". Empty when sound is off or the file is missing.
Ref<obj_snd> sndPlay(World& world, std::string_view path, const Streaming& how = {});
/// Speaks a phrase of the current language. With sound off it runs silently for its full length. Empty when missing.
Ref<obj_snd> voicePlay(World& world, std::string_view name, const Streaming& how = {});
/// Silences and removes a player, if it is still there.
void stop_voice(const Ref<obj_snd>& player);
void stop_voices(World& world);

}  // namespace wf
