#pragma once

#include <optional>

#include "platform/launch.hpp"
#include "platform/platform.hpp"
#include "platform/services/outside_services.hpp"
#include "platform/text/text_renderer.hpp"

namespace wf {

/// Owns the pieces of the platform that are the same with a window and without one, for one run of the game.
class Host {
 public:
  Host(const Launch& launch, Device& device, AudioDevice& audio, Journal journal);
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  const Platform& platform() const { return platform_; }

 private:
  ServiceSettings settings_;
  Journal journal_;
  Input input_;
  Assets assets_;
  WritableFolder saves_;
  std::optional<WritableFolder> project_;
  TextRenderer text_;
  Answers answers_;
  OutsideServices services_;
  Platform platform_;
};

}  // namespace wf
