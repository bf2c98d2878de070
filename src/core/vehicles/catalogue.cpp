/*
 * Loads lists of vehicles with their manifests, and answers the games' questions about them. A
 * catalogue's constructor reads its list, finds and parses the manifest of each name in turn, and
 * keeps one entry for each name, readable or not, so that a vehicle's type is its index in the
 * list. Entries are added only during construction, which keeps the pointers, references and views
 * handed out valid as long as the catalogue itself. The functions for the games take their entry
 * through `town_vehicle` or `railway_vehicle`, where a damaged one is caught.
 */
#include "core/vehicles/catalogue.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "core/art/loading.hpp"
#include "core/art/measuring.hpp"
#include "core/endings/unplayable.hpp"
#include "core/progress/town.hpp"
#include "engine/world/world.hpp"
#include "platform/files/parse_json.hpp"
#include "platform/platform.hpp"

namespace wf {
namespace {

using Json = nlohmann::json;

constexpr std::string_view manifest_name = "/vehicle.json";
constexpr std::string_view town_list = "vehicles/town.json";
constexpr std::string_view railway_list = "vehicles/trains.json";
constexpr std::string_view railway_folder = "trains_game/transport/puzzle/";

/// No place, size or scale of a vehicle comes near: a number beyond it is damage.
constexpr double largest_measure = 1e5;
constexpr int most_piece_kinds = 100;

double number_in(const Json& value) {
  // A value that is no number makes `get` throw a Json exception, which `read_vehicle_manifest`
  // passes on as a `std::runtime_error`.
  const double number = value.get<double>();
  // NaN compares false with any limit, so it needs the test of its own. The limit itself, 100000
  // or -100000, is still accepted.
  if (!std::isfinite(number) || std::abs(number) > largest_measure) {
    throw std::runtime_error(fmt::format("{} is out of range", value.dump()));
  }
  return number;
}

int kind_in(const Json& value) {
  // The range is checked on 64 bits, before the value is narrowed to int: 4294967301 would
  // otherwise shrink to 5 and pass for a kind. Kinds run from 0 to 99, and 3.0 is refused because
  // it is not stored as an integer.
  if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() >= most_piece_kinds) {
    throw std::runtime_error(fmt::format("{} is no kind of piece", value.dump()));
  }
  return value.get<int>();
}

Vec2 point_in(const Json& pair) {
  if (!pair.is_array() || pair.size() != 2) throw std::runtime_error(fmt::format("{} is no point", pair.dump()));
  return {number_in(pair.at(0)), number_in(pair.at(1))};
}

/// "#f4573f"
Colour colour_in(const std::string& text) {
  std::uint32_t rgb = 0;
  const char* digits = text.data() + (text.starts_with('#') ? 1 : 0);
  const auto [end, fault] = std::from_chars(digits, text.data() + text.size(), rgb, 16);
  // `from_chars` stops at the first character that is no hex digit, so success alone is not
  // enough: the whole text must be used up, and by exactly six digits. "#f4573f" and "f4573f" both
  // give 0xf4573f, while "#fff" is refused for its three digits.
  if (fault != std::errc{} || end != text.data() + text.size() || end - digits != 6) {
    throw std::runtime_error("\"" + text + "\" is no colour");
  }
  return Colour::hex(rgb);
}

/// Facts are numbers, texts and points, in objects that give their names: {"fuel": {"cap": [1, 2]}} is "fuel.cap".
void gather_facts(const Json& object, const std::string& prefix, VehicleEntry& entry) {
  for (const auto& [key, value] : object.items()) {
    const std::string name = prefix + key;
    if (value.is_object()) {
      gather_facts(value, name + ".", entry);
    } else if (value.is_number()) {
      // `emplace` never overwrites: if a key "fuel.cap" stands beside an object "fuel" that has a
      // "cap", both spell the same name and the first one gathered stays.
      entry.facts.emplace(name, number_in(value));
    } else if (value.is_string()) {
      entry.facts.emplace(name, value.get<std::string>());
    } else if (value.is_array() && value.size() == 2) {
      entry.facts.emplace(name, point_in(value));
    } else {
      throw std::runtime_error("the fact \"" + name + "\" is no number, text or point");
    }
  }
}

template <class T>
std::optional<T> fact_of(const VehicleEntry& entry, std::string_view name) {
  // A fact of another type counts as absent, so asking for the point of a fact that is a text
  // gives nothing instead of throwing.
  const auto found = entry.facts.find(name);
  if (found == entry.facts.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
  return std::get<T>(found->second);
}

}  // namespace

std::optional<Vec2> VehicleEntry::point(std::string_view fact) const { return fact_of<Vec2>(*this, fact); }

// Does not go through `fact_of`, which returns a copy: a view of that temporary string would
// dangle. This view points into `facts` and lasts only as long as the entry.
std::optional<std::string_view> VehicleEntry::text(std::string_view fact) const {
  const auto found = facts.find(fact);
  if (found == facts.end() || !std::holds_alternative<std::string>(found->second)) return std::nullopt;
  return std::get<std::string>(found->second);
}

std::optional<double> VehicleEntry::number(std::string_view fact) const { return fact_of<double>(*this, fact); }

VehicleEntry read_vehicle_manifest(std::string_view json_text) {
  try {
    const Json manifest = parse_json(json_text);
    // These four must be present, as `at` throws for a missing key. The map's skeleton, the scale
    // and the sections below may be left out, and their fields then keep their defaults.
    VehicleEntry entry{.name = manifest.at("name").get<std::string>(),
                       .skeleton = manifest.at("animation").get<std::string>(),
                       .contour = manifest.at("contour").get<std::string>(),
                       .collection = manifest.at("collection").get<std::string>(),
                       .map_skeleton = manifest.value("map", "")};
    if (manifest.contains("scale")) entry.scale = number_in(manifest.at("scale"));
    if (const auto puzzle = manifest.find("puzzle"); puzzle != manifest.end()) {
      entry.puzzle_folder = puzzle->at("path").get<std::string>();
      for (const Json& piece : puzzle->at("parts")) {
        entry.puzzle.push_back(
            {.kind = kind_in(piece.at("kind")), .at = point_in(piece.at("at")), .depth = number_in(piece.at("depth"))});
      }
    }
    if (const auto repair = manifest.find("repair"); repair != manifest.end()) {
      entry.repair_folder = repair->at("path").get<std::string>();
      for (const Json& spot : repair->at("spots")) {
        // The key "paint" must be there, but its text may be empty. That means white, and is
        // handled here because `colour_in` refuses a text without digits.
        const std::string paint = spot.at("paint").get<std::string>();
        entry.repair.push_back({.rust = point_in(spot.at("rust")),
                                .polish = point_in(spot.at("polish")),
                                .fresh = point_in(spot.at("fresh")),
                                .paint = paint.empty() ? colours::white : colour_in(paint)});
      }
    }
    if (const auto markers = manifest.find("markers"); markers != manifest.end()) {
      for (const auto& [name, at] : markers->items()) entry.markers.emplace(name, point_in(at));
    }
    if (const auto games = manifest.find("games"); games != manifest.end()) gather_facts(*games, "", entry);
    return entry;
  } catch (const Json::exception& fault) {
    // Json exceptions do not derive from `std::runtime_error`, which is all that
    // `VehicleCatalogue::read` catches around a manifest. Without this change of type, one bad
    // manifest would stop the whole catalogue from loading.
    throw std::runtime_error(fault.what());
  }
}

VehicleCatalogue::VehicleCatalogue(const Platform& platform, std::string_view list, std::string_view folder) {
  // The path is joined without adding a separator, so `folder` must end in '/': "transport/" and
  // "g5_dumper" give "transport/g5_dumper/vehicle.json". The function may capture by reference
  // because `read` uses it only before it returns.
  read(
      platform, list,
      [&](std::string_view name) { return std::string(folder) + std::string(name) + std::string(manifest_name); },
      true);
}

VehicleCatalogue::VehicleCatalogue(const Platform& platform, std::string_view list,
                                   const std::function<std::string(std::string_view name)>& manifest_of) {
  // Names are not compared here, since one manifest may serve a vehicle that is called otherwise
  // in the list.
  read(platform, list, manifest_of, false);
}

void VehicleCatalogue::read(const Platform& platform, std::string_view list,
                            const std::function<std::string(std::string_view name)>& manifest_of, bool named_alike) {
  std::vector<std::string> names;
  try {
    names = parse_json(platform.assets.read(list).value_or("")).get<std::vector<std::string>>();
  } catch (const Json::exception& fault) {
    // The exception comes before `names` is assigned, so the catalogue stays empty and the loop
    // below has nothing to do.
    platform.journal.note(Happening::Type::missing, list, fault.what());
  }
  for (const std::string& name : names) {
    const std::string file = manifest_of(name);
    VehicleEntry entry{.name = name};
    try {
      const auto text = platform.assets.read(file);
      if (!text) throw std::runtime_error("there is no such file");
      entry = read_vehicle_manifest(*text);
      // Catches a manifest that lies in another vehicle's folder, for lists whose folders bear the
      // vehicles' names.
      if (named_alike && entry.name != name) throw std::runtime_error("it describes " + entry.name);
      // The list's name wins, because `find` and `type_of` are asked for names from the list.
      entry.name = name;
    } catch (const std::runtime_error& fault) {
      platform.journal.note(Happening::Type::missing, file, fault.what());
      // Replaces the entry whole: after a mismatch of names it already holds the other vehicle's
      // pictures and facts.
      entry = {.name = name, .damaged = true};
    }
    // A damaged vehicle is added too. Leaving it out would move every later one down a row, and
    // constants such as `vehicles::roof_crane` would then mean the wrong vehicle.
    entries_.push_back(std::move(entry));
  }
}

const VehicleEntry* VehicleCatalogue::find(std::string_view name) const {
  // Goes through the list in order, so of two entries with one name the first is found.
  const auto found = std::ranges::find(entries_, name, &VehicleEntry::name);
  return found == entries_.end() ? nullptr : &*found;
}

VehicleEntry* VehicleCatalogue::find(std::string_view name) {
  // `as_const` picks the other overload; without it this function would call itself without end.
  // Casting const away is allowed because the catalogue is not const when this overload is chosen.
  return const_cast<VehicleEntry*>(std::as_const(*this).find(name));
}

std::optional<VehicleType> VehicleCatalogue::type_of(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &VehicleEntry::name);
  if (found == entries_.end()) return std::nullopt;
  // The distance from the start is the type: the third name of the list is type 2.
  return static_cast<VehicleType>(found - entries_.begin());
}

const VehicleEntry& VehicleCatalogue::at(VehicleType type) const {
  // One shared entry for all types outside the list. It is not marked as damaged, so `played` lets
  // it through and callers get empty names and paths.
  static const VehicleEntry none;
  return type >= 0 && type < size() ? entries_[static_cast<std::size_t>(type)] : none;
}

TownVehicles::TownVehicles(World& world) : VehicleCatalogue(world.platform(), town_list) {}

RailwayVehicles::RailwayVehicles(World& world) : VehicleCatalogue(world.platform(), railway_list, railway_folder) {}

namespace {

const VehicleEntry& played(World& world, const VehicleEntry& entry) {
  // Tests only the damage flag. If the call comes back, the caller still gets the entry, which
  // then has nothing but its name.
  if (entry.damaged) leave_unplayable_game(world, fmt::format("the manifest of {}", entry.name));
  return entry;
}

}  // namespace

const VehicleEntry& town_vehicle(World& world, VehicleType type) {
  return played(world, world.state<TownVehicles>().at(type));
}

const VehicleEntry* railway_vehicle(World& world, std::string_view name) {
  const VehicleEntry* entry = world.state<RailwayVehicles>().find(name);
  return entry ? &played(world, *entry) : nullptr;
}

TransportResource transport_resources(World& world, VehicleType type) {
  const VehicleEntry& entry = town_vehicle(world, type);
  // The numbers of parts are the rows of the manifest's tables, so a vehicle without a "puzzle" or
  // "repair" section gets an empty path and 0 parts.
  return {.contour = entry.contour,
          .collection = entry.collection,
          .puzzle = {entry.puzzle_folder, static_cast<int>(entry.puzzle.size())},
          .repair = {entry.repair_folder, static_cast<int>(entry.repair.size())},
          .animation = entry.skeleton,
          .isometry_animation = entry.map_skeleton};
}

std::string_view get_transport_name(World& world, VehicleType type) { return town_vehicle(world, type).name; }

PartsFolder get_transport_puzzle(World& world, VehicleType type) { return transport_resources(world, type).puzzle; }

PartsFolder get_transport_repair(World& world, VehicleType type) { return transport_resources(world, type).repair; }

VehicleType get_transport(World& world) { return world.state<TownVisit>().current_machine.value_or(vehicles::dumper); }

Sprite get_transport_contour(World& world, VehicleType type) {
  return loadSprite(world, town_vehicle(world, type).contour);
}

Sprite get_transport_collection(World& world, VehicleType type) {
  return loadSprite(world, town_vehicle(world, type).collection);
}

Sprite get_transport_animation(World& world, VehicleType type) {
  return loadSprite(world, town_vehicle(world, type).skeleton);
}

double get_scale_ts(const Instance& vehicle, VehicleType type) {
  // A fixed scale from the manifest goes before any measuring.
  if (const auto fixed = town_vehicle(vehicle.world(), type).scale) return *fixed;
  const double drawn_width = get_animation_bboxes(vehicle).width();
  // A contour 300 wide over a vehicle drawn 600 wide gives 0.5. When nothing is drawn the width is
  // 0, and the scale stays 1 instead of dividing by it.
  return drawn_width > 0 ? get_transport_contour(vehicle.world(), type).width() / drawn_width : 1;
}

}  // namespace wf
