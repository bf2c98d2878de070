#include "core/helpers/values.hpp"

#include <charconv>
#include <cmath>
#include <string>

namespace wf {

// NaN fails the comparison too, and gives `no_arcsine`.
double asin(double x) { return std::abs(x) <= 1 ? std::asin(x) : no_arcsine; }

// A sign or point is kept only at the start or after a kept digit: "$1,234.5 kr" becomes "1234.5".
// Parsing stops at a second sign, so "1-2" gives 1. `from_chars` takes no leading plus, which is
// why it is stepped over.
double safe_real(std::string_view text) {
  std::string kept;
  bool mark_allowed = true;
  for (const char c : text) {
    const bool digit = c >= '0' && c <= '9';
    if (!digit && !(mark_allowed && equals_to_oneof(c, '+', '-', '.'))) continue;
    kept += c;
    mark_allowed = digit;
  }
  double number = 0;
  std::from_chars(kept.data() + (kept.starts_with('+') ? 1 : 0), kept.data() + kept.size(), number);
  return number;
}

std::vector<int> irandom_arr(Random& random, int min, int max, int count) {
  std::vector<int> drawn;
  // The cap keeps the loop finite: five numbers from 1 to 3 stop at three.
  while (std::ssize(drawn) < std::min(count, max - min + 1)) {
    const int number = random.whole(min, max);
    if (!contains(drawn, number)) drawn.push_back(number);
  }
  return drawn;
}

std::optional<int> irandom_ex(Random& random, int max, std::span<const int> excluded) {
  std::vector<int> free;
  for (int number = 0; number <= max; ++number) {
    if (!contains(excluded, number)) free.push_back(number);
  }
  return free.empty() ? std::nullopt : std::optional(random.pick(free));
}

}  // namespace wf
