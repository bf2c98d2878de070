#pragma once

#include <cstdint>

#include "platform/device/answers.hpp"
#include "platform/device/device.hpp"
#include "platform/device/journal.hpp"
#include "platform/files/files.hpp"
#include "platform/input/input.hpp"

namespace wf {

class AudioDevice;
class OutsideServices;
class TextRenderer;

/// Everything outside the game, handed to it for one run. Only what stands behind these would change for a phone.
struct Platform {
  Build build;
  std::uint64_t seed;
  Device& device;
  Input& input;
  const Assets& assets;
  WritableFolder& saves;
  WritableFolder* project;  ///< the project's sources, for the editors; only on the desktop build
  AudioDevice& audio;
  TextRenderer& text;
  OutsideServices& services;
  Answers& answers;
  const Journal& journal;
};

}  // namespace wf
