/*
 * Picks the cabin record for a boat and builds the cabin's picture from its variant. While the ad
 * switch is set, the radio and monitor slots are faded and emptied, which has to follow the
 * loading of the sprite they belong to.
 */
#include "games/navigation/cabin.hpp"

#include <algorithm>
#include <array>

#include "core/vehicles/boats.hpp"
#include "games/navigation/folders.hpp"

namespace wf::navigation {
namespace {

// The radio and the monitor, which give way to the banner while ads are on.
constexpr std::array faded_slots{"m1_0",        "m1_1",        "m1_2",        "m1_3",     "m1_4",      "m1_5",
                                 "mo1_voln_01", "mo1_voln_02", "mo1_voln_03", "mo1_dots", "mo1_dots2", "mo1_dots3"};
// The twelve faded slots are in this list too, so they get both treatments; the other eight are
// only emptied.
constexpr std::array emptied_slots{"rad_korpus", "rad__arrow",   "rad_btns",    "rad_rele",    "rad_shnur",
                                   "mo1_tochki", "m1_0",         "m1_1",        "m1_2",        "m1_3",
                                   "m1_4",       "m1_5",         "mo1_dots",    "mo1_sun",     "mo1_dots2",
                                   "mo1_dots3",  "mo1_monitor1", "mo1_voln_01", "mo1_voln_02", "mo1_voln_03"};

// The periods mirror each other: the wooden cabin has radio chatter every 8 seconds and no beeps,
// the metal one beeps every 8 seconds and no chatter.
const CabinRecord wooden_cabin{"1", 0, path(sounds, "gc_cabin_turn"), path(sounds, "gc_signal_1"),
                               CabinRecord::background_period};
const CabinRecord metal_cabin{"2", CabinRecord::background_period, path(sounds, "gc_cabin_2_turn"),
                              path(sounds, "gc_signal_2"), 0};

}  // namespace

const CabinRecord& cabin_of(World& world, std::string_view boat) {
  const VehicleEntry* entry = island_boat(world, boat);
  // A boat with no entry gets the metal cabin.
  return entry && entry->text("cabin.kind") == "wood" ? wooden_cabin : metal_cabin;
}

void Cabin::on_create() {
  set_sprite(loadSprite(path(art, fmt::format("cabina/cabina_{}.json", variant)), "spr_cabina"));
  if (!switches().ad) return;
  for (const std::string_view slot : faded_slots) figure.set_slot_colour(slot, colours::white, 0);
  for (const std::string_view slot : emptied_slots) figure.set_attachment(slot, "");
}

}  // namespace wf::navigation
