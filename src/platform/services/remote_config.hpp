#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/service_ground.hpp"

namespace wf {

/// Values that can be changed from outside: the game's defaults, overlaid by the settings' once they are fetched.
class RemoteConfig {
 public:
  using Numbers = std::map<std::string, double, std::less<>>;

  explicit RemoteConfig(const ServiceGround& ground) : ground_(ground) {}

  /// Starts a fetch, which fails without a network.
  void initialise(Numbers defaults, std::function<void(bool fetched)> on_answer);
  /// None for an unknown key. A fetched value that is not a finite number leaves the default.
  std::optional<double> number(std::string_view key) const;

 private:
  void take_fetched_values();

  ServiceGround ground_;
  Numbers values_;
};

}  // namespace wf
