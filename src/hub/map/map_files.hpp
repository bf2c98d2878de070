#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "hub/map/road_point.hpp"

/// The two files that describe the town: its road points and its decor.
namespace wf::hub {

inline constexpr std::string_view points_file = "new_menu/arr_points.json";
inline constexpr std::string_view elements_file = "new_menu/arr_elements.json";

/// A house, a park, a bridge.
struct Decor {
  std::string type;  ///< a file of "new_menu/elements/"
  Vec2 pos;
  double depth = 0;

  bool operator==(const Decor&) const = default;
};

/// Says which file cannot be used, which record of it, and why.
struct BadMapFile : std::runtime_error {
  using runtime_error::runtime_error;
};

// Both throw `BadMapFile`.
std::vector<RoadPoint> parse_points(std::string_view text);
std::vector<Decor> parse_decor(std::string_view text);

std::string points_text(const std::vector<RoadPoint>& points);
std::string decor_text(const std::vector<Decor>& decor);

}  // namespace wf::hub
