/*
 * Keeps each building site's progress in the settings save under its own key, and passes the two
 * reward calls on to callbacks held in `TownRewards`. The clamped read is the basis of the rest: a
 * write is compared with it, and the machine lookup uses it as a table index.
 */
#include "core/progress/town.hpp"

#include <fmt/core.h>

#include "core/saves/saves.hpp"
#include "engine/world/world.hpp"

namespace wf {
namespace {

// Indexed by the number of stages finished: with 0 done the site needs the flatbed truck, with 4
// done the roof crane.
constexpr std::array green_house_vehicles{vehicles::flatbed_truck, vehicles::concrete_pump,   vehicles::flatbed_truck,
                                          vehicles::flatbed_truck, vehicles::roof_crane,      vehicles::flatbed_truck,
                                          vehicles::flatbed_truck, vehicles::aerial_platform, vehicles::mini_lift};
constexpr int finished_stage = green_house_vehicles.size();

std::string stage_key(int house) { return fmt::format("house_{}", house); }

}  // namespace

void add_coins_after_game(World& world) {
  // Calling an empty `std::function` throws, so without a callback nothing is paid.
  if (const auto& pay = world.state<TownRewards>().add_coins_after_game) pay(world, world.room().id);
}

void remove_label(World& world) {
  if (const auto& complete = world.state<TownRewards>().remove_label) complete(world);
}

int get_progress(World& world, int house) {
  return std::clamp(world.state<Saves>().setting.get(SaveKey<int>{stage_key(house)}), 0, finished_stage);
}

void set_progress(World& world, int house, int stage) {
  if (stage > get_progress(world, house)) world.state<Saves>().setting.store(SaveKey<int>{stage_key(house)}, stage);
}

std::optional<VehicleType> get_machine_by_progress(World& world, int house) {
  const int stage = get_progress(world, house);
  // Only house 0 has a table, and at the finished stage `at` would throw.
  if (house != 0 || stage == finished_stage) return std::nullopt;
  return green_house_vehicles.at(stage);
}

}  // namespace wf
