#include "games/fuelling/island/tanks.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>

#include "core/helpers/log.hpp"
#include "core/vehicles/boats.hpp"
#include "engine/world/world.hpp"
#include "platform/platform.hpp"

namespace wf::fuelling {
namespace {

constexpr std::string_view tank_at = "island.tank.at";
constexpr std::string_view tank_fuel = "island.tank.fuel";
constexpr std::string_view tank_presses = "island.tank.presses";
constexpr std::string_view middle_hose_first = "island.middle_hose.first";
constexpr std::string_view middle_hose_second = "island.middle_hose.second";
constexpr std::string_view hose_first = "island.hose.first";
constexpr std::string_view hose_second = "island.hose.second";
constexpr std::string_view boats_source = "content/art/island_game/boats/";
constexpr std::string_view rig_name = "boat.rig.json";

constexpr Colour dark_green = Colour::hex(0x008000);
/// A tank lies in the room, and is filled in a few pushes: anything far beyond is damage.
constexpr double farthest_tank = 1e4;
constexpr double most_presses = 100;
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

/// The rig's text with its comments blanked out, each place where it was: what is searched then is only what is read.
std::string blank_comments(std::string_view rig) {
  std::string code(rig);
  const auto blank = [&](std::size_t from, std::size_t to) {
    for (std::size_t at = from; at < to; ++at)
      if (code[at] != '\n') code[at] = ' ';
  };
  for (std::size_t at = 0; at < code.size();) {
    if (code[at] == '"') {
      for (++at; at < code.size() && code[at] != '"'; at += code[at] == '\\' ? 2 : 1) {
      }
      ++at;
    } else if (code.compare(at, 2, "//") == 0) {
      const std::size_t end = std::min(code.find('\n', at), code.size());
      blank(at, end);
      at = end;
    } else if (code.compare(at, 2, "/*") == 0) {
      const std::size_t close = code.find("*/", at + 2);
      const std::size_t end = close == std::string::npos ? code.size() : close + 2;
      blank(at, end);
      at = end;
    } else {
      ++at;
    }
  }
  return code;
}

/// The brace that closes the object or list opening at `open`; none when the text ends first.
std::optional<std::size_t> closing(std::string_view code, std::size_t open) {
  int depth = 0;
  for (std::size_t at = open; at < code.size(); ++at) {
    const char c = code[at];
    if (c == '"') {
      for (++at; at < code.size() && code[at] != '"'; at += code[at] == '\\' ? 2 : 1) {
      }
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if ((c == '}' || c == ']') && --depth == 0) {
      return at;
    }
  }
  return std::nullopt;
}

/// Where the object of that key begins, among [from, to): its key's quote and its opening brace.
struct Found {
  std::size_t key = 0;
  std::size_t open = 0;
};
std::optional<Found> object_of(std::string_view code, std::string_view key, std::size_t from, std::size_t to) {
  const std::regex pattern(fmt::format(R"re("{}"\s*:\s*\{{)re", key));
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_search(code.begin() + static_cast<std::ptrdiff_t>(from),
                         code.begin() + static_cast<std::ptrdiff_t>(to), match, pattern)) {
    return std::nullopt;
  }
  const std::size_t at = from + static_cast<std::size_t>(match.position(0));
  return Found{at, at + static_cast<std::size_t>(match.length(0)) - 1};
}

/// The text with `entry` put first into the object that opens at `open`: on a line of its own where the object's
/// entries stand each on their own lines.
std::string put_first(std::string_view rig, std::string_view code, std::size_t open, std::string_view entry) {
  const std::size_t next = code.find_first_not_of(" \t\r\n", open + 1);
  std::string text(rig);
  if (next == std::string_view::npos || code[next] == '}') {
    return text.insert(open + 1, entry);
  }
  const std::size_t line_end = rig.find('\n', open);
  if (line_end == std::string_view::npos || line_end > next) {
    return text.insert(open + 1, fmt::format("{}, ", entry));
  }
  const std::size_t indent_end = rig.find_first_not_of(" \t", line_end + 1);
  const std::string_view indent = rig.substr(line_end + 1, indent_end - line_end - 1);
  return text.insert(open + 1, fmt::format("\n{}{},", indent, entry));
}

std::string tank_text(const BoatTank& tank) {
  return fmt::format(R"("tank": {{"at": [{}, {}], "fuel": "{}", "presses": {}}})", tank.tank.x, tank.tank.y,
                     name_of(tank.colour), tank.presses);
}

}  // namespace

BoatTank island_get_bak_position(World& world, std::string_view boat) {
  const VehicleEntry* own = island_boat_of_key(world, boat);
  const std::optional<Vec2> at = own ? own->point(tank_at) : std::nullopt;
  if (!at) return {};
  const std::optional<Colour> fuel = fuel_named(own->text(tank_fuel).value_or(""));
  const double presses = own->number(tank_presses).value_or(0);
  if (!fuel || presses != std::floor(presses) || presses < 1 || presses > most_presses ||
      !(std::abs(at->x) <= farthest_tank && std::abs(at->y) <= farthest_tank)) {
    dlog(world, fmt::format("{} has a tank that cannot be filled, at [{:g}, {:g}] with {} in {:g} pushes", own->name,
                            at->x, at->y, own->text(tank_fuel).value_or("no fuel"), presses));
    return {};
  }
  return {.tank = *at, .colour = *fuel, .presses = static_cast<int>(presses)};
}

namespace {

HoseAtTank hose_at_tank(World& world, std::string_view boat, std::string_view first, std::string_view second) {
  const VehicleEntry* own = island_boat_of_key(world, boat);
  if (!own) return {};
  return {own->point(first).value_or(Vec2{}), own->point(second).value_or(Vec2{})};
}

}  // namespace

HoseAtTank island_middle_hose(World& world, std::string_view boat) {
  return hose_at_tank(world, boat, middle_hose_first, middle_hose_second);
}

HoseAtTank island_hose(World& world, std::string_view boat) {
  return hose_at_tank(world, boat, hose_first, hose_second);
}

TankRig rig_with_tank(std::string_view rig, const BoatTank& tank) {
  const std::string code = blank_comments(rig);
  const std::string entry = tank_text(tank);
  const auto vehicle = object_of(code, "vehicle", 0, code.size());
  const auto vehicle_end = vehicle ? closing(code, vehicle->open) : std::nullopt;
  if (!vehicle_end) return {{}, "the rig has no vehicle"};
  std::string text;
  const auto games = object_of(code, "games", vehicle->open, *vehicle_end);
  const auto games_end = games ? closing(code, games->open) : std::nullopt;
  const auto island = games_end ? object_of(code, "island", games->open, *games_end) : std::nullopt;
  const auto island_end = island ? closing(code, island->open) : std::nullopt;
  const auto old = island_end ? object_of(code, "tank", island->open, *island_end) : std::nullopt;
  const auto old_end = old ? closing(code, old->open) : std::nullopt;
  if (old_end) {
    text = std::string(rig).replace(old->key, *old_end + 1 - old->key, entry);
  } else if (island_end) {
    text = put_first(rig, code, island->open, entry);
  } else if (games_end) {
    text = put_first(rig, code, games->open, fmt::format(R"("island": {{{}}})", entry));
  } else {
    text = put_first(rig, code, vehicle->open, fmt::format(R"("games": {{"island": {{{}}}}})", entry));
  }
  // What was written must read back as that tank, wherever the rig's own objects lie.
  try {
    const nlohmann::json read = nlohmann::json::parse(text, nullptr, true, true);
    const nlohmann::json::json_pointer place("/vehicle/games/island/tank");
    const nlohmann::json written{
        {"at", {tank.tank.x, tank.tank.y}}, {"fuel", name_of(tank.colour)}, {"presses", tank.presses}};
    const auto holds_tank = [&](const nlohmann::json& object) {
      return object.is_object() && object.contains(place) && object.at(place) == written;
    };
    const bool holds = read.is_array() ? std::ranges::any_of(read, holds_tank) : holds_tank(read);
    if (!holds) return {{}, "the rig would not read as holding the tank"};
  } catch (const nlohmann::json::exception& fault) {
    return {{}, fmt::format("the rig would not read: {}", fault.what())};
  }
  return {text, {}};
}

std::string save_boat_tank(World& world, std::string_view boat, const BoatTank& row) {
  WritableFolder* project = world.platform().project;
  if (!project) return "there is no project folder to write to";
  const VehicleEntry* listed = island_boat_of_key(world, boat);
  if (!listed) return fmt::format("no boat of the list is {}; nothing was written", boat);
  const std::string name = listed->name;
  const std::string path = fmt::format("{}{}/{}", boats_source, name, rig_name);
  const std::optional<std::string> rig = project->read(path);
  if (!rig) return fmt::format("{} cannot be read; nothing was written", path);
  const TankRig changed = rig_with_tank(*rig, row);
  if (!changed.error.empty()) return fmt::format("{} stays as it was: {}", path, changed.error);
  const WriteResult written = project->write(path, changed.text);
  if (!written) return written.error;
  VehicleEntry& own = *world.state<IslandBoats>().find(name);
  own.facts.insert_or_assign(std::string(tank_at), row.tank);
  own.facts.insert_or_assign(std::string(tank_fuel), std::string(name_of(row.colour)));
  own.facts.insert_or_assign(std::string(tank_presses), static_cast<double>(row.presses));
  return fmt::format("save paths: {} [{:g}, {:g}] {} {}\nSvaed!", boat, row.tank.x, row.tank.y, name_of(row.colour),
                     row.presses);
}

std::optional<NozzleOrder> island_get_fuel_color_nabor(Colour fuel, int variant) {
  if (variant != 0 && variant != 1) return std::nullopt;
  for (const ColourSets& set : colour_sets) {
    if (set.fuel == fuel) return variant == 0 ? set.first : set.second;
  }
  return NozzleOrder{color_red, dark_green, color_red};
}

}  // namespace wf::fuelling
