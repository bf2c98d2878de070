/*
 * Finds a vehicle's catalogue entry and derives its layout rows and picture paths. A name that the
 * catalogue lacks gets an entry made up from naming rules, which is kept in the world's state so
 * that the reference handed out stays valid after the call.
 */
#include "games/puzzles/railway/layout.hpp"

#include <fmt/format.h>

#include <deque>

#include "engine/world/world.hpp"

namespace wf::railway_puzzle {
namespace {

constexpr std::string_view pictures_folder = "trains_game/transport/puzzle/";
constexpr std::string_view skeletons_folder = "trains_game/transport/animations/";

}  // namespace

const VehicleEntry& railway_vehicle_entry(World& world, std::string_view machine) {
  struct Unknown {
    std::deque<VehicleEntry> entries;  // which stay where they are as more come
  };
  if (const VehicleEntry* entry = railway_vehicle(world, machine)) return *entry;
  auto& unknown = world.state<Unknown>().entries;
  // Asking again for the same unknown name gives back its first entry, so the list does not grow
  // with each call.
  const auto found = std::ranges::find(unknown, machine, &VehicleEntry::name);
  if (found != unknown.end()) return *found;
  // A vehicle that has not been drawn yet is looked for where it would be, and shows as missing.
  const std::string folder = fmt::format("{}{}/", pictures_folder, machine);
  // No puzzle pieces are filled in, so such a vehicle yields no layout rows.
  return unknown.emplace_back(VehicleEntry{.name = std::string(machine),
                                           .skeleton = fmt::format("{}{}_garage.json", skeletons_folder, machine),
                                           .contour = fmt::format("{}spr_c_{}_0.png", folder, machine),
                                           .puzzle_folder = folder});
}

std::vector<puzzles::LayoutRow> get_puzzle_pack_trains(World& world, std::string_view machine) {
  std::vector<puzzles::LayoutRow> rows;
  for (const PuzzlePiece& piece : railway_vehicle_entry(world, machine).puzzle) {
    rows.push_back({.ind = piece.kind, .offset = piece.at, .depth = piece.depth});
  }
  return rows;
}

std::string piece_picture(const VehicleEntry& vehicle, int ind) {
  // The folder must end in a slash, as none is added here. For a vehicle named tram, kind 3 gives
  // spr_p_tram_3_0.png in that folder, and its outline differs by having pc for p.
  return fmt::format("{}spr_p_{}_{}_0.png", vehicle.puzzle_folder, vehicle.name, ind);
}

std::string slot_picture(const VehicleEntry& vehicle, int ind) {
  return fmt::format("{}spr_pc_{}_{}_0.png", vehicle.puzzle_folder, vehicle.name, ind);
}

}  // namespace wf::railway_puzzle
