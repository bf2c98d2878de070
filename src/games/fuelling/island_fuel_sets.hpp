#pragma once

#include <array>
#include <string_view>

#include "core/progress/island.hpp"

namespace wf {
class World;
}

/// Which of a fuel's two sets of three nozzle colours each island boat is offered, stage by stage.
namespace wf::fuelling {

/// Every island of the campaign, as many as `island_size` counts.
inline constexpr int island_cnt = static_cast<int>(island_size.size());
/// What the developers' editor calls each island.
inline constexpr std::array<std::string_view, island_cnt> island_name{"Harbour", "Palm",  "Lighthouse",
                                                                      "Volcano", "Coral", "Iceberg"};

/// 0 or 1. An island outside the campaign says so in the debug output and gives 0; so does a stage beyond its
/// island's count.
int island_get_fuel_color_num(World& world, int island, int stage);
/// The current stage's.
int island_get_fuel_color_num(World& world);

}  // namespace wf::fuelling
