#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace wf::hub {

/// The four places in town that look after cars. Each has the number of its drop zone.
enum class Service { service = 1, gas, wash, repair };

inline constexpr std::array services{Service::gas, Service::service, Service::wash, Service::repair};

/// The word that begins the tags of its road points.
constexpr std::string_view name_of(Service service) {
  switch (service) {
    case Service::service: return "service";
    case Service::gas: return "gas";
    case Service::wash: return "wash";
    case Service::repair: return "repair";
  }
  return {};
}

/// One value for each service.
template <class T>
class PerService {
 public:
  T& operator[](Service service) { return values_[static_cast<std::size_t>(service) - 1]; }
  const T& operator[](Service service) const { return values_[static_cast<std::size_t>(service) - 1]; }

 private:
  std::array<T, services.size()> values_{};
};

}  // namespace wf::hub
