#include "core/vehicles/catalogue.hpp"

#include <fmt/core.h>

#include "core/art/loading.hpp"
#include "core/art/measuring.hpp"
#include "core/progress/town.hpp"
#include "engine/world/world.hpp"

namespace wf {
namespace {

struct Row {
  std::string_view name;
  int puzzle_parts;
  std::string_view isometry_file;
};

constexpr std::array<Row, vehicles::count> rows{{
    {"g5_dumper", 6, "dumper.json"},
    {"g9_flatbed_truck", 5, "truck.json"},
    {"g14_aerial_platform", 6, "aerial.json"},
    {"g26_concrete_pump", 6, "concrete_pump.json"},
    {"g41_roof_crane", 8, "roof_crane.json"},
    {"g45_mini_lift", 5, "mini_lift.json"},
}};
constexpr int repair_parts = 5;
constexpr double concrete_pump_scale = 1.2494623655914;

}  // namespace

TransportResource transport_resources(VehicleType type) {
  const Row& row = rows.at(type);
  const auto path = [&](std::string_view file) { return fmt::format("transport/{}/{}", row.name, file); };
  return {.contour = path("contour.png"),
          .collection = path("collection.png"),
          .puzzle = {path("parts/"), row.puzzle_parts},
          .repair = {path("repair/"), repair_parts},
          .animation = path("animation/animation.json"),
          .isometry_animation = path("isometry/").append(row.isometry_file)};
}

std::string_view get_transport_name(VehicleType type) {
  return vehicles::known(type) ? rows.at(type).name : std::string_view();
}

PartsFolder get_transport_puzzle(VehicleType type) { return transport_resources(type).puzzle; }

PartsFolder get_transport_repair(VehicleType type) { return transport_resources(type).repair; }

VehicleType get_transport(World& world) { return world.state<TownVisit>().current_machine.value_or(vehicles::dumper); }

Sprite get_transport_contour(World& world, VehicleType type) {
  return loadSprite(world, transport_resources(type).contour);
}

Sprite get_transport_collection(World& world, VehicleType type) {
  return loadSprite(world, transport_resources(type).collection);
}

Sprite get_transport_animation(World& world, VehicleType type) {
  return loadSprite(world, transport_resources(type).animation);
}

double get_scale_ts(const Instance& vehicle, VehicleType type) {
  if (type == vehicles::concrete_pump) return concrete_pump_scale;
  const double drawn_width = get_animation_bboxes(vehicle).width();
  return drawn_width > 0 ? get_transport_contour(vehicle.world(), type).width() / drawn_width : 1;
}

}  // namespace wf
