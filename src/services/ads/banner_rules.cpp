/*
 * Decides where a room's banner goes, or that it has none. `ads_list` pairs each room with a
 * function that picks the corner; the `get_banner_pos` overloads fill in the room, building and
 * stage from the world and then call it. A room missing from the list has no banner. Rules look at
 * the world afresh on each call and keep nothing.
 */
#include "services/ads/banner_rules.hpp"

#include "core/game_object.hpp"
#include "core/helpers/values.hpp"
#include "core/progress/island.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"
#include "core/vehicles/boats.hpp"

namespace wf {
namespace {

using enum BannerPos;

/// What a room's corner may depend on.
struct Setting {
  World& world;
  int building;
  int stage;

  // True for that building at one of the stages given: `at(6, 12)` means building 6, stage 12.
  bool at(int that_building, auto... stages) const {
    return building == that_building && equals_to_oneof(stage, stages...);
  }
  // A building without stages counts as unknown, which keeps banners out for numbers the game has
  // no data on.
  bool known_building() const { return get_cnt_stages(world, building) > 0; }
  bool began_with_ads() const { return world.state<AdsAtEntry>().start_game_ad; }
};

// Makes a plain function for each fixed corner, so that fixed and conditional rooms fit the same
// table of function pointers.
template <BannerPos corner>
BannerPos always(const Setting& /*now*/) {
  return corner;
}

BannerPos island_puzzle(const Setting& now) { return island_puzzle_banner_disabled(now.world) ? none : top_left; }

/// A big boat fills the wash and leaves no room for a banner: its rig says so.
BannerPos island_wash(const Setting& now) {
  const VehicleEntry* boat = island_boat(now.world, island_get_trans_name(now.world));
  // No boat, or one whose rig says nothing of the kind, gets the usual corner.
  return boat && boat->text("banner.wash") == "none" ? none : top_left;
}

BannerPos railway_puzzle(const Setting& now) {
  // Building 2 at stage 4 and building 7 at stage 0 are exceptions, left without a banner.
  return now.began_with_ads() && now.known_building() && !now.at(2, 4) && !now.at(7, 0) ? top_left : none;
}

BannerPos colour_fuelling(const Setting& now) { return now.began_with_ads() ? bottom_left : none; }

BannerPos station(const Setting& now) {
  // Building 1 has its banner at the bottom left for stages 0 to 6 and at the top left for 7; at
  // stage 8 it would have none.
  if (now.at(1, 0, 1, 2, 3, 4, 5, 6) || now.at(6, 12)) return bottom_left;
  return now.at(1, 7) ? top_left : none;
}

BannerPos warehouse(const Setting& now) {
  // Building 0 names the stages that have a banner, while the others name those that don't. So
  // stage 2 gives none in building 0 but top left in any other known building.
  if (now.building == 0) return now.at(0, 1, 3, 5, 6, 8, 9, 13) ? top_left : none;
  return now.known_building() && !now.at(3, 6) && !now.at(7, 4) ? top_left : none;
}

BannerPos welding(const Setting& now) {
  // The listed stages move the banner to the bottom; unlike the station, everything else still has
  // one.
  return now.at(0, 5, 12) || now.at(2, 12) || now.at(4, 12) ? bottom_left : top_left;
}

struct Rule {
  RoomId room;
  BannerPos (*corner)(const Setting&);
};

constexpr Rule ads_list[] = {
    {rm_puzzle, always<top_left>},
    {rm_g3_fueling, always<top_left>},
    {rm_g5_repair, always<top_left>},
    {rm_wash, always<top_left>},
    {rm_log_clean, always<top_left>},
    {rm_arrow_control, always<top_left>},
    {rm_race_to_shop, always<top_left>},
    {rm_pit_repair, always<bottom_right>},
    {rm_statue_repair, always<bottom_right>},
    {rm_race, always<top_centre>},
    {rm_game_puzzle, railway_puzzle},
    {rm_game_fueling, always<bottom_left>},
    {rm_game_color_fuel, colour_fuelling},
    {rm_gm_waterstation, always<bottom_left>},
    {rm_game_stock, warehouse},
    {rm_gm_building, station},
    {rm_game_driver, always<top_left>},
    {rm_game_welding, welding},
    {rm_game_wash, always<none>},
    {island_rm_gm_puzzle, island_puzzle},
    {island_rm_gm_double_puzzle, island_puzzle},
    {island_rm_gm_fuel, always<top_left>},
    {island_rm_gm_wash, island_wash},
    {island_rm_g5_cabine, always<top_left>},
};

const Rule* rule_for(RoomId room) {
  const Rule* rule = std::ranges::find(ads_list, room, &Rule::room);
  return rule == std::end(ads_list) ? nullptr : rule;
}

}  // namespace

// Tells whether the room is listed, not whether a banner shows now: `rm_game_wash` gives true
// though its corner is `none`.
bool is_banner_room(RoomId room) { return rule_for(room) != nullptr; }

BannerPos get_banner_pos(World& world, RoomId room, int building, int stage) {
  const Rule* rule = rule_for(room);
  // The rule is tested first because it may be null. With the `ad` switch off the answer is
  // `none`, whatever the room.
  return rule && world.state<Switches>().ad ? rule->corner({world, building, stage}) : none;
}

BannerPos get_banner_pos(World& world, RoomId room) {
  const auto& record = world.state<TrainsData>();
  // Building and stage come from the `TrainsData` record; to ask about another stage, use the
  // overload that takes them.
  return get_banner_pos(world, room, record.curr_building, record.curr_stage);
}

BannerPos get_banner_pos(World& world) { return get_banner_pos(world, world.room().id); }

bool island_can_banner_create(World& world) {
  const Rule* rule = rule_for(world.room().id);
  if (!rule) return false;
  // Just these two rules are asked, and neither reads building or stage, so zeros will do. Other
  // listed rooms give true without their corner being looked at. A new rule that can refuse an
  // island room must be added here as well.
  return !equals_to_oneof(rule->corner, island_puzzle, island_wash) || rule->corner({world, 0, 0}) != none;
}

Vec2 get_banner_size(World& world) {
  constexpr Vec2 desktop_banner{320, 60};
  // Off the desktop the banner's pixels are turned into the screen's units; the desktop size is
  // fixed and isn't scaled.
  return world.desktop() ? desktop_banner : world.state<BannerArea>().pixels * world.state<Screen>().units_per_pixel();
}

}  // namespace wf
