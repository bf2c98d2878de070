/*
 * Lays out the zones where a car can be dropped for a service, lights them up and finds the one
 * under a point. Finding does not depend on a zone being shown.
 */
#include "hub/zones/drop_zones.hpp"

#include <fmt/core.h>

#include "hub/map/map_space.hpp"

namespace wf::hub {
namespace {

constexpr double zone_depth = -9999;
constexpr int alpha_tolerance = 1;

constexpr std::pair<Service, Vec2> zones[]{
    {Service::service, {906, 311}},
    {Service::gas, {1119, 483}},
    {Service::wash, {4043, 296}},
    {Service::repair, {2767, 180}},
};

}  // namespace

void obj_main_menu_zone::on_create() {
  // The enum's number is part of the picture's file name, so renumbering Service would give the
  // zones other pictures.
  const int number = static_cast<int>(name);
  set_sprite(loadSprite(fmt::format("new_menu/zones/active_zone_{}.png", number), fmt::format("menu_zone_{}", number)));
  mask = Mask::of(sprite(), alpha_tolerance);
  visible = false;
}

void make_drop_zones(World& world) {
  for (const auto& [service, place] : zones)
    world.create<obj_main_menu_zone>(to_room(world, place), zone_depth, service);
}

void show_drop_zones(World& world, bool shown) {
  for (auto& zone : world.all<obj_main_menu_zone>()) zone.visible = shown;
}

// The first zone whose shape holds the point wins, and a point outside them all gives an empty
// result.
std::optional<Service> get_building_zone(World& world, Vec2 point) {
  for (const auto& zone : world.all<obj_main_menu_zone>()) {
    if (zone.shape().contains(point)) return zone.name;
  }
  return {};
}

}  // namespace wf::hub
