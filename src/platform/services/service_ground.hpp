#pragma once

#include "platform/platform.hpp"
#include "platform/services/service_settings.hpp"

namespace wf {

/// What every outside service may stand on.
struct ServiceGround {
  const ServiceSettings& settings;
  Build build;
  Device& device;
  const Assets& assets;
  WritableFolder& saves;
  Answers& answers;
  const Journal& journal;
};

}  // namespace wf
