#pragma once

#include <string>
#include <string_view>

#include "bake/sound/signal/samples.hpp"

namespace wf::bake::sound {

/// The bytes of an Ogg Vorbis file, the same each time. The sound is turned down if it would peak above -1 dBFS once
/// decoded. A loop says so in the comment "LOOP=1".
std::string encode_ogg(Channels channels, bool loops);

struct DecodedOgg {
  Channels channels;
  bool loops = false;
};
DecodedOgg decode_ogg(std::string_view bytes);

}  // namespace wf::bake::sound
