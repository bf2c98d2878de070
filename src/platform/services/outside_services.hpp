#pragma once

#include <functional>

#include "platform/services/ad_service.hpp"
#include "platform/services/pack_service.hpp"
#include "platform/services/remote_config.hpp"
#include "platform/services/reports.hpp"
#include "platform/services/store_service.hpp"

namespace wf {

/// The services outside the game. Each has a local form that works; nothing leaves the device.
class OutsideServices {
 public:
  explicit OutsideServices(const ServiceGround& ground);

  const ServiceSettings& settings() const { return ground_.settings; }
  /// Asks for the "assets_copy" report, which an Android device sends once the packaged assets can be read.
  /// No other build ever answers.
  void await_assets_copy(std::function<void()> report);

  PackService packs;
  Reports reports;
  RemoteConfig remote;
  AdService ads;
  StoreService store;

 private:
  ServiceGround ground_;
};

}  // namespace wf
