#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace wf {

/// The number that a whole text spells, in any locale. None when there is more or less than one finite number.
/// A whole number may be given a base: `number_in<unsigned>("ff", 16)`.
template <class Number>
std::optional<Number> number_in(std::string_view text, auto... base) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace wf
