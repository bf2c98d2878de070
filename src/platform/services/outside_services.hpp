#pragma once

#include <functional>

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

/// The services outside the game. Each has a local form that works; nothing leaves the device.
class OutsideServices {
 public:
  explicit OutsideServices(const ServiceGround& ground);

  const ServiceSettings& settings() const { return ground_.settings; }
  /// Asks for the "assets_copy" report, which an Android device sends once the packaged assets can be read.
  /// No other build ever answers.
  void await_assets_copy(std::function<void()> report);

 private:
  ServiceGround ground_;
};

}  // namespace wf
