/*
 * Checks how deep the text nests before the library parses it, so that a text nested too deep is
 * turned away before a value is built from it.
 */
#include "platform/files/parse_json.hpp"

#include <nlohmann/json.hpp>

namespace wf {
namespace {

template <class Json>
Json parse_within_depth(std::string_view text, bool allow_exceptions) {
  if (const std::size_t at = too_deep_at(text); at != std::string_view::npos) {
    if (!allow_exceptions) return Json(Json::value_t::discarded);
    // The scan counts from 0 and the error from 1: 65 opening brackets fail at index 64, reported
    // as byte 65.
    throw Json::parse_error::create(101, at + 1, too_deep_reason(), nullptr);
  }
  return Json::parse(text, nullptr, allow_exceptions);
}

}  // namespace

nlohmann::json parse_json(std::string_view text, bool allow_exceptions) {
  return parse_within_depth<nlohmann::json>(text, allow_exceptions);
}

nlohmann::ordered_json parse_ordered_json(std::string_view text, bool allow_exceptions) {
  return parse_within_depth<nlohmann::ordered_json>(text, allow_exceptions);
}

}  // namespace wf
