#include "games/fuelling/island/tanks.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "core/helpers/log.hpp"
#include "engine/world/world.hpp"
#include "platform/files/parse_json.hpp"
#include "platform/platform.hpp"

namespace wf::fuelling {
namespace {

using Json = nlohmann::json;

/// Once read, the table stays for the run; the developers' editor replaces it when it writes.
struct IslandTankTable {
  std::optional<BoatTanks> tanks;
};

constexpr Colour dark_green = Colour::hex(0x008000);
/// A tank lies in the room, and is filled in a few pushes: anything far beyond is damage.
constexpr double farthest_tank = 1e4;
constexpr std::int64_t most_presses = 100;
constexpr std::array fuel_names{"blue", "yellow", "green", "purple", "red", "pink"};

std::string_view name_of(Colour fuel) {
  for (const std::string_view name : fuel_names) {
    if (fuel_named(name) == fuel) return name;
  }
  return "blue";
}

struct ColourSets {
  Colour fuel;
  NozzleOrder first;
  NozzleOrder second;
};

constexpr std::array colour_sets{
    ColourSets{color_darkblue, {color_darkblue, color_pink, color_green}, {color_pink, color_green, color_darkblue}},
    ColourSets{color_yellow, {color_green, color_yellow, color_purple}, {color_green, color_purple, color_yellow}},
    ColourSets{color_green, {color_green, color_darkblue, color_yellow}, {color_darkblue, color_green, color_yellow}},
    ColourSets{color_purple, {color_purple, color_green, color_yellow}, {color_green, color_yellow, color_purple}},
    ColourSets{color_red, {color_red, color_yellow, color_darkblue}, {color_yellow, color_darkblue, color_red}},
    ColourSets{color_pink, {color_pink, color_yellow, color_green}, {color_yellow, color_green, color_pink}},
};

const BoatTanks& tanks_of(World& world) {
  IslandTankTable& table = world.state<IslandTankTable>();
  if (table.tanks) return *table.tanks;
  const std::optional<std::string> text = world.platform().assets.read(boat_tanks_file);
  try {
    table.tanks = text ? read_boat_tanks(*text) : BoatTanks{};
    if (!text) dlog(world, fmt::format("{} is missing", boat_tanks_file));
  } catch (const std::runtime_error& fault) {
    dlog(world, fmt::format("{}: {}", boat_tanks_file, fault.what()));
    table.tanks = BoatTanks{};
  }
  return *table.tanks;
}

}  // namespace

BoatTanks read_boat_tanks(std::string_view json_text) {
  try {
    BoatTanks tanks;
    const Json table = parse_json(json_text);
    if (!table.is_object()) throw std::runtime_error("the table is no map of boats");
    for (auto row = table.begin(); row != table.end(); ++row) {
      const Json& tank = row.value().at("tank");
      const std::string name = row.value().at("colour").get<std::string>();
      const std::optional<Colour> colour = fuel_named(name);
      if (!colour) throw std::runtime_error(fmt::format("{} has no fuel called {}", row.key(), name));
      const Vec2 at{tank.at(0).get<double>(), tank.at(1).get<double>()};
      if (!(std::abs(at.x) <= farthest_tank && std::abs(at.y) <= farthest_tank)) {
        throw std::runtime_error(fmt::format("{} has its tank out of reach, at {}", row.key(), tank.dump()));
      }
      const Json& presses = row.value().at("presses");
      if (!presses.is_number_integer() || presses.get<std::int64_t>() < 1 ||
          presses.get<std::int64_t>() > most_presses) {
        throw std::runtime_error(fmt::format("{} fills in {} pushes", row.key(), presses.dump()));
      }
      tanks.emplace(row.key(), BoatTank{.tank = at, .colour = *colour, .presses = presses.get<int>()});
    }
    return tanks;
  } catch (const Json::exception& fault) {
    throw std::runtime_error(fault.what());
  }
}

std::string write_boat_tanks(const BoatTanks& tanks) {
  std::vector<std::string> rows;
  for (const auto& [boat, row] : tanks) {
    rows.push_back(fmt::format(R"(  "{}": {{"tank": [{:g}, {:g}], "colour": "{}", "presses": {}}})", boat, row.tank.x,
                               row.tank.y, name_of(row.colour), row.presses));
  }
  return fmt::format("{{\n{}\n}}\n", fmt::join(rows, ",\n"));
}

std::optional<std::string> rewrite_boat_tank(std::string_view table, std::string_view boat, const BoatTank& row) {
  BoatTanks tanks;
  try {
    tanks = read_boat_tanks(table);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
  tanks.insert_or_assign(std::string(boat), row);
  return write_boat_tanks(tanks);
}

std::string save_boat_tank(World& world, std::string_view boat, const BoatTank& row) {
  WritableFolder* project = world.platform().project;
  if (!project) return "there is no project folder to write to";
  const std::optional<std::string> table = project->read(boat_tanks_source);
  if (!table) return fmt::format("{} cannot be read; nothing was written", boat_tanks_source);
  const std::optional<std::string> changed = rewrite_boat_tank(*table, boat, row);
  if (!changed) return fmt::format("{} is damaged; it stays as it was", boat_tanks_source);
  const WriteResult written = project->write(boat_tanks_source, *changed);
  if (!written) return written.error;
  world.state<IslandTankTable>().tanks = read_boat_tanks(*changed);
  return fmt::format("save paths: {} [{:g}, {:g}] {} {}\nSvaed!", boat, row.tank.x, row.tank.y, name_of(row.colour),
                     row.presses);
}

BoatTank island_get_bak_position(World& world, std::string_view boat) {
  const BoatTanks& tanks = tanks_of(world);
  const auto found = tanks.find(boat);
  return found == tanks.end() ? BoatTank{} : found->second;
}

std::optional<NozzleOrder> island_get_fuel_color_nabor(Colour fuel, int variant) {
  if (variant != 0 && variant != 1) return std::nullopt;
  for (const ColourSets& set : colour_sets) {
    if (set.fuel == fuel) return variant == 0 ? set.first : set.second;
  }
  return NozzleOrder{color_red, dark_green, color_red};
}

}  // namespace wf::fuelling
