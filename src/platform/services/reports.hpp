#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/services/service_ground.hpp"

namespace wf {

/// The two analytics services and the crash log: a file of JSON lines each, under "logs/" in the save area.
class Reports {
 public:
  /// A full file makes way for a new one, and the one before it is dropped.
  static constexpr std::uintmax_t largest_file = 256 * 1024;

  explicit Reports(const ServiceGround& ground) : ground_(ground) {}

  /// A gameplay event. Its parameters nest: each is the key of the next, and the last is the innermost value.
  void send_event(std::string_view name, std::span<const std::string> parameters);
  /// A failure that the game has caught.
  void send_error(std::string_view name);
  void log_for_crash(std::string_view line);

 private:
  void append(std::string_view log, std::string_view fields);

  ServiceGround ground_;
};

}  // namespace wf
