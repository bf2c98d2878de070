#pragma once

#include <optional>

#include "core/game_object.hpp"
#include "hub/map/service.hpp"

namespace wf::hub {

/// Where a car is dropped to go to work on the green house, in map coordinates.
inline constexpr Rect building_site_zone{1350, 300, 1752, 510};

/// The ground around a service, which lights up while a car is carried. A car dropped on it joins the queue.
class obj_main_menu_zone final : public GameObject {
 public:
  explicit obj_main_menu_zone(Service name) : name(name) {}

  const Service name;

 private:
  void on_create() override;
};

void make_drop_zones(World& world);
void show_drop_zones(World& world, bool shown);
/// The service whose zone covers that point of the room.
std::optional<Service> get_building_zone(World& world, Vec2 point);

}  // namespace wf::hub
