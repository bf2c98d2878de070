#pragma once

#include <fmt/core.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace wf {

class World;

void send_event_texts(World& world, std::string_view name, std::span<const std::string> parameters);

/// Sends a gameplay event with up to five texts or numbers: `send_event(world, "gameplay", "event_start", "logs")`.
template <class... Parameters>
void send_event(World& world, std::string_view name, const Parameters&... parameters) {
  static_assert(sizeof...(Parameters) <= 5);
  const std::array<std::string, sizeof...(Parameters)> texts{fmt::format("{}", parameters)...};
  send_event_texts(world, name, texts);
}

/// Reports a failure that has been caught.
void error_analytics_event(World& world, std::string_view name);

/// Sends an ad moment twice: with its running count, and with "tick".
void send_ad_count(World& world, std::string_view moment, int count);

}  // namespace wf
