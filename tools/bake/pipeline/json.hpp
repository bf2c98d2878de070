#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/files/json_depth.hpp"

namespace wf::bake {

/// Reads JSON as `nlohmann::json::parse` does, and throws its parse error for what nests deeper than `deepest_json`.
inline nlohmann::json parse_json(std::string_view text) {
  if (const std::size_t at = too_deep_at(text); at != std::string_view::npos) {
    throw nlohmann::json::parse_error::create(101, at + 1, too_deep_reason(), nullptr);
  }
  return nlohmann::json::parse(text);
}

}  // namespace wf::bake
