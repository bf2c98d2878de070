#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "platform/files/json_depth.hpp"

namespace wf {

/// Reads JSON as `nlohmann::json::parse` does, and takes what nests deeper than `deepest_json` for damaged like any
/// other text that is not JSON: it throws a parse error, or gives a discarded value where exceptions are not allowed.
nlohmann::json parse_json(std::string_view text, bool allow_exceptions = true);
/// The same, keeping the order of each object's keys.
nlohmann::ordered_json parse_ordered_json(std::string_view text, bool allow_exceptions = true);

}  // namespace wf
