#pragma once

#include <string>
#include <string_view>

#include "bake/sound/signal/samples.hpp"

namespace wf::bake::sound {

/// The bytes of an Ogg Vorbis file, the same each time. The sound is turned down if it would peak above -1 dBFS once
/// decoded. A loop says so in the comment "LOOP=1".
std::string encode_ogg(Channels channels, bool loops);

/// The bytes of an Ogg Opus file of speech, the same each time: one channel at `rate` samples a second, of which
/// decoding gives back as many seconds as were given, to the sample at 48 kHz. Its peaks are the caller's to mind.
std::string encode_speech(const Samples& samples, int rate);

/// Opus always decodes at this rate, whatever the rate that was encoded.
inline constexpr int opus_rate = 48000;

struct DecodedOgg {
  Channels channels;
  int rate = 0;
  bool loops = false;
};
/// An Ogg Vorbis or Ogg Opus file. Throws if it is neither.
DecodedOgg decode_ogg(std::string_view bytes);

}  // namespace wf::bake::sound
