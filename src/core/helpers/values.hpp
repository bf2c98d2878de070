#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/random.hpp"

/// Small comparisons, searches and draws.
namespace wf {

template <class Value, class... Candidates>
constexpr bool equals_to_oneof(const Value& value, const Candidates&... candidates) {
  return ((value == candidates) || ...);
}

/// The index of the first element that equals `value`.
template <class Items, class Value>
constexpr std::optional<int> array_find(const Items& items, const Value& value) {
  const auto found = std::find(std::begin(items), std::end(items), value);
  if (found == std::end(items)) return std::nullopt;
  return static_cast<int>(std::distance(std::begin(items), found));
}

template <class Items, class Value>
constexpr bool contains(const Items& items, const Value& value) {
  return array_find(items, value).has_value();
}

/// The elements that equal none of the values.
template <class Item, class... Values>
std::vector<Item> array_remVals(std::vector<Item> items, const Values&... values) {
  std::erase_if(items, [&](const Item& item) { return equals_to_oneof(item, values...); });
  return items;
}

/// Whether `a` lies strictly within `threshold` of `b`.
constexpr bool compare_with_threshold(double a, double b, double threshold) {
  return b - threshold < a && a < b + threshold;
}

/// How far `x` has come from `a` to `b`, from 0 to 1.
constexpr double share_between(double a, double b, double x) { return x <= a ? 0 : x >= b ? 1 : (x - a) / (b - a); }

/// A list of the same elements from last to first. They are moved: the given list is left empty.
template <class Item>
std::vector<Item> ds_list_reverse(std::vector<Item>& list) {
  std::vector<Item> reversed;
  reversed.swap(list);
  std::reverse(reversed.begin(), reversed.end());
  return reversed;
}

/// What `asin` gives for a number that is no sine.
inline constexpr double no_arcsine = -1000000;
/// In radians.
double asin(double x);

/// The number in a text, skipping whatever cannot be part of one; 0 when there is none.
double safe_real(std::string_view text);

/// `count` different whole numbers from `min` to `max`; fewer when the range does not hold that many.
std::vector<int> irandom_arr(Random& random, int min, int max, int count);
/// A whole number from 0 to `max` that is not excluded; none when all are.
std::optional<int> irandom_ex(Random& random, int max, std::span<const int> excluded);

}  // namespace wf
