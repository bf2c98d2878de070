/*
 * Creates the toys from the saved layout and keeps the file's keys equal to the ids of the toys
 * just made. load_location() does so for existing records, and the other two functions then bring
 * each kind to its set count.
 */
#include "games/greenhouse/profile/location.hpp"

#include "games/greenhouse/yard/carried.hpp"

namespace wf::greenhouse {
namespace {

Ref<obj_interactive> make_toy(World& world, const ToyKind& kind, const Record& record) {
  auto toy = kind.make(world);
  toy->restore(record);
  // Draggable and fixed toys have separate depth bands, and a stored depth outside its band is
  // pulled to the nearest end.
  toy->depth = toy.as<obj_interactive_drag>() ? std::clamp(record.depth, held_limit, rearmost_item_depth)
                                              : std::clamp(record.depth, foremost_fixed_depth, rearmost_fixed_depth);
  return toy;
}

void write_with_every_toy(World& world, Profile profile, double new_depth) {
  const Record fresh{.pos = fallback_spot, .depth = new_depth, .state = 0};
  for (const ToyKind& kind : toy_kinds()) {
    if (kind.count == 0) continue;
    // Removed records count too, so a toy that is gone for good is not replaced.
    Records& records = profile[std::string(kind.name)];
    while (std::ssize(records) < kind.count) records[key_of(*make_toy(world, kind, fresh))] = fresh;
    while (std::ssize(records) > kind.count) records.erase(records.begin());
  }
  write_profile(world, profile);
}

}  // namespace

bool load_location(World& world) {
  if (!has_profile(world)) return false;
  Profile profile = read_profile(world);
  for (auto& [name, records] : profile) {
    // The old records are taken out first, as new ids may equal old keys.
    for (const auto& [key, record] : std::exchange(records, {})) {
      // The kind is not null here, because parsing drops unknown kinds.
      records[record.removed ? key : key_of(*make_toy(world, *toy_kind(name), record))] = record;
    }
  }
  write_profile(world, profile);
  return true;
}

void check_for_update(World& world) { write_with_every_toy(world, read_profile(world), 0); }

void generate_location(World& world) { write_with_every_toy(world, {}, rearmost_fixed_depth); }

}  // namespace wf::greenhouse
