/*
 * Answers lookups from constant tables, most of them keyed by a building and a stage counted from
 * zero. One row of `buildings` ties a building to its vehicles and its words, and the name, voice
 * and reverse lookups all go through those rows. The challenge functions instead refill a list in
 * OlderBuildingState, and the farm lookup also changes the room's background. Stage numbers go
 * into voice names plus one, but into sound names as they are.
 */
#include "games/station/older_tables.hpp"

#include <fmt/core.h>

#include <array>
#include <span>
#include <string_view>

#include "core/art/loading.hpp"
#include "core/helpers/log.hpp"
#include "core/rooms/background.hpp"
#include "core/rooms/room_change.hpp"
#include "core/rooms/room_ids.hpp"
#include "engine/world/world.hpp"

namespace wf::station {
namespace {

// clang-format off
constexpr std::string_view red_house[] = {
    "g1_logger", "g2_hydro_hammer", "g3_bulldozer", "g4_excavator", "g5_dumper", "g6_trimming_machine", "g7_auger",
    "g8_soger", "g9_flatbed_truck", "g10_concrete_mixer", "g11_green_truck", "g12_truck_crane", "g13_blue_truck",
    "g14_aerial_platform", "g15_truck_crane", "g16_garbage_truck", "g17_purple_truck", "g18_yellow_truck"};
// The position in the list is the stage; the number inside a vehicle's name is not. Here
// "g21_pipelayer" is stage 2, and "g5_dumper" stands at stages 3 and 10.
constexpr std::string_view pool_arbor[] = {
    "g4_excavator", "g3_bulldozer", "g21_pipelayer", "g5_dumper", "g10_concrete_mixer", "g9_flatbed_truck",
    "g17_purple_truck", "g26_concrete_pump", "g11_green_truck", "g12_truck_crane", "g5_dumper", "g14_aerial_platform",
    "g13_blue_truck", "g18_yellow_truck"};
constexpr std::string_view green_house[] = {
    "g33_destroyer", "g16_garbage_truck", "g3_bulldozer", "g5_dumper", "g21_pipelayer", "g26_concrete_pump",
    "g11_green_truck", "g17_purple_truck", "g41_roof_crane", "g9_flatbed_truck", "g13_blue_truck",
    "g14_aerial_platform", "g45_mini_lift", "g18_yellow_truck"};
constexpr std::string_view water_mill[] = {
    "g47_moving_truck", "g16_garbage_truck", "g17_purple_truck", "g13_blue_truck", "g9_flatbed_truck",
    "g11_green_truck", "g41_roof_crane", "g18_yellow_truck", "g55_paver", "g56_asphalt_roller", "g15_truck_crane",
    "g58_pickup"};
constexpr std::string_view small_bridge[] = {
    "g138_excavator", "g41_roof_crane", "g59_sideways_platform", "g45_mini_lift", "g63_tilt_truck", "g58_pickup",
    "g11_green_truck"};
constexpr std::string_view forge[] = {
    "g66_crushing_roller", "g2_hydro_hammer", "g3_bulldozer", "g11_green_truck", "g45_mini_lift", "g9_flatbed_truck",
    "g17_purple_truck", "g15_truck_crane", "g74_fire_truck", "g41_roof_crane", "g55_paver", "g58_pickup",
    "g13_blue_truck"};
constexpr std::string_view fountain[] = {
    "g4_excavator", "g10_concrete_mixer", "g13_blue_truck", "g82_minivan", "g41_roof_crane", "g9_flatbed_truck",
    "g85_water_carrier", "g58_pickup"};
constexpr std::string_view new_year[] = {
    "g137_snowblower", "g59_sideways_platform", "g45_mini_lift", "g41_roof_crane", "g82_minivan"};
constexpr std::string_view hospital[] = {
    "g87_move_tree", "g88_front_loader", "g5_dumper", "g10_concrete_mixer", "g26_concrete_pump", "g13_blue_truck",
    "g12_truck_crane", "g41_roof_crane", "g9_flatbed_truck", "g59_sideways_platform", "g18_yellow_truck",
    "g56_asphalt_roller", "g99_ambulance"};
constexpr std::string_view earth_day[] = {"g139_separate_garbage", "g63_tilt_truck", "g14_aerial_platform"};
constexpr std::string_view tutorial[] = {"g8_soger", "g12_truck_crane", "g18_yellow_truck"};
constexpr std::string_view well[] = {
    "g100_hydraulic_drill", "g88_front_loader", "g12_truck_crane", "g45_mini_lift", "g6_trimming_machine",
    "g105_vacuum_machine", "g9_flatbed_truck"};
constexpr std::string_view easter[] = {"g140_animal_car", "g4_excavator", "g1_logger", "g15_truck_crane"};

// Word lists run parallel to the vehicle lists, one word for each stage, so a stage added to or
// taken from one list needs the same change in the other. Stage 10 here pairs the second
// "g5_dumper" with "backyard", which gives the voice name "hb11_backyard".
constexpr std::string_view pool_arbor_words[] = {
    "excavator", "arborplacement", "pipes", "sandstones", "concrete_1", "concrete_2", "formwork", "wallsconcrete",
    "walltiles", "arborframe", "backyard", "arborfinish", "trees", "funiture"};
constexpr std::string_view green_house_words[] = {
    "destroyer", "garbage", "bulldozer", "dumper", "stuff", "concrete", "walls", "walls_2", "roof", "doors", "exterior",
    "paint", "roads", "finish"};
constexpr std::string_view water_mill_words[] = {
    "moving", "garbage", "river", "mechanisms", "walls", "wheel", "roof", "doors", "road_1", "road_2", "bridge",
    "finish"};
constexpr std::string_view small_bridge_words[] = {
    "shore", "abutment", "frame", "paint", "railing", "grinding", "flowers"};
constexpr std::string_view forge_words[] = {
    "crush", "clean_1", "clean_2", "bricks", "cargo_1", "cargo_2", "walls", "vent", "fire_safety", "roof", "road",
    "trees", "finish"};
constexpr std::string_view fountain_words[] = {
    "pit", "bottom", "jets", "pump", "statue", "playground", "water", "ice_cream"};
constexpr std::string_view new_year_words[] = {"snow", "light", "decoration", "deers", "santa"};
constexpr std::string_view hospital_words[] = {
    "tree", "basement", "bottom", "basement_walls", "floor", "tile", "ground_floor", "equipment", "roof", "facade",
    "door", "road", "plant_trees"};
constexpr std::string_view earth_day_words[] = {"rubbish", "plants", "statue"};
// After the first word these are the same as the fountain's; the building's prefix keeps the names
// apart, as in "hwl2_bottom" and "hft2_bottom".
constexpr std::string_view well_words[] = {"mine", "bottom", "jets", "pump", "statue", "playground", "water"};
constexpr std::string_view easter_words[] = {"rabbits_1", "dig", "tree", "pool"};
// clang-format on

struct Building {
  building house;
  std::string_view name;  ///< its sound folder
  // Indexed by stage; its length is the number of stages that the vehicle lookups accept.
  std::span<const std::string_view> vehicles;
  std::string_view prefix;
  std::span<const std::string_view> words;  ///< empty where they are the vehicles' own
  /// The stages that the reverse index leaves out; all of them when `indexed` is false.
  std::span<const int> unindexed = {};
  // False for easter alone, so its vehicles never lead back to it: "g140_animal_car", which no
  // other building has, ends in the fallback of the reverse lookup.
  bool indexed = true;
};

// A vehicle that comes twice to a building is found at its first stage; and the well's last vehicle is not found
// there at all.
constexpr int pool_arbor_unindexed[] = {10};
// Stage 6 is "g9_flatbed_truck"; a reverse lookup of it gives other buildings, but no entry for
// the well.
constexpr int well_unindexed[] = {6};

// One row for each enumerator of `building`, which building_of() relies on; a new enumerator needs
// a row here as well. Rows are found by their first field, so their order does not matter to that
// search. The spans point at the constant arrays above, which last as long as the program.
constexpr Building buildings[] = {
    {building::red_house, "red_house", red_house, "h", {}},
    {building::pool_arbor, "pool_arbor", pool_arbor, "hb", pool_arbor_words, pool_arbor_unindexed},
    {building::green_house, "green_house", green_house, "hgh", green_house_words},
    {building::water_mill, "water_mill", water_mill, "hml", water_mill_words},
    {building::small_bridge, "small_bridge", small_bridge, "hbrg", small_bridge_words},
    {building::forge, "forge", forge, "hfg", forge_words},
    {building::fountain, "fountain", fountain, "hft", fountain_words},
    {building::new_year, "new_year", new_year, "hny", new_year_words},
    {building::hospital, "hospital", hospital, "hhp", hospital_words},
    {building::earth_day, "earth_day", earth_day, "hed", earth_day_words},
    {building::tutorial, "tutorial", tutorial, "htt", {}},
    {building::well, "well", well, "hwl", well_words, well_unindexed},
    {building::easter, "easter", easter, "hest", easter_words, {}, false},
};

// The result of the search is dereferenced without a test for the end, so `house` must be a
// building that has a row.
const Building& building_of(building house) { return *std::ranges::find(buildings, house, &Building::house); }

// The key is the enumerator's position, so building::well gives "11". Reordering the enum would
// change the keys that callers of the reverse lookup get.
std::string decimal(building house) { return std::to_string(static_cast<int>(house)); }

// Compares as signed numbers, so that -1 is refused. Callers test this before they cast the stage
// to an unsigned index, where a negative value would become a huge one.
bool listed(std::span<const std::string_view> list, int stage) { return stage >= 0 && stage < std::ssize(list); }

}  // namespace

// For pool_arbor, stage 2 gives "g21_pipelayer", while -1 and 14 give none, the list having
// fourteen entries.
std::optional<std::string> get_stage_tran_name(building house, int stage) {
  const auto& vehicles = building_of(house).vehicles;
  if (!listed(vehicles, stage)) return std::nullopt;
  return std::string(vehicles[static_cast<std::size_t>(stage)]);
}

std::optional<std::string> get_build_voice(building house, int stage) {
  const Building& found = building_of(house);
  // Answered before the stage is looked at, so the tutorial has this one line for every stage,
  // even one outside its list of three vehicles.
  if (house == building::tutorial) return "htt1_sign";
  std::string_view word;
  // With no words of its own, a building takes them from its vehicles' names. Of the rows that get
  // this far, that is the red house.
  if (found.words.empty()) {
    if (!listed(found.vehicles, stage)) return std::nullopt;
    const std::string_view vehicle = found.vehicles[static_cast<std::size_t>(stage)];
    // Cuts after the first underscore and keeps later ones: "g10_concrete_mixer" becomes
    // "concrete_mixer". A name without an underscore would stay whole, since npos + 1 wraps round
    // to 0.
    word = vehicle.substr(vehicle.find('_') + 1);
  } else {
    if (!listed(found.words, stage)) return std::nullopt;
    word = found.words[static_cast<std::size_t>(stage)];
  }
  // The stage is counted from 1 in the name: water_mill at stage 2 gives "hml3_river".
  return fmt::format("{}{}_{}", found.prefix, stage + 1, word);
}

// Does not consult the tables: the two names repeat the first entries of `earth_day` and
// `new_year`, so a change to either list has to be made here too. No vehicle is the text "0", not
// an empty string.
std::string get_stage_tran_name_event(building house, int stage) {
  if (stage != 0) return "0";
  if (house == building::earth_day) return "g139_separate_garbage";
  if (house == building::new_year) return "g137_snowblower";
  return "0";
}

// Scans every indexed building, so a vehicle shared by several gives several entries. "g5_dumper"
// gives {"0": "4", "1": "3", "2": "3", "8": "2"}. The keys are text and sort as text, so "10"
// comes before "2" when the map is walked.
std::map<std::string, std::string> get_stage_from_tran_name(World& world, std::string_view vehicle) {
  std::map<std::string, std::string> stages;
  for (const Building& entry : buildings) {
    if (!entry.indexed) continue;
    for (int stage = 0; stage < std::ssize(entry.vehicles); ++stage) {
      if (entry.vehicles[static_cast<std::size_t>(stage)] != vehicle ||
          std::ranges::find(entry.unindexed, stage) != entry.unindexed.end())
        continue;
      // emplace() leaves an existing key alone, so within one building the earliest stage found is
      // the one kept.
      stages.emplace(decimal(entry.house), std::to_string(stage));
    }
  }
  if (!stages.empty()) return stages;
  dlog(world, "get_stage_from_tran_name: wrong machine name return logger");
  // The same map that a real search for "g1_logger" returns, so a caller cannot tell the two apart
  // from the result; the log line is the sole difference.
  return {{decimal(building::red_house), "0"}};
}

// --- Racing challenges ---

namespace {

// A pair of races tied to one stage of one building, with the stage counted from zero. Not every
// stage has a row, and new_year, earth_day, tutorial and easter have none at all.
struct Challenges {
  building house;
  int stage;
  std::string_view first;
  std::string_view second;
};

// clang-format off
constexpr Challenges challenges[] = {
    {building::red_house, 1, "pick_up_garbage", "pick_up_vegetables"}, {building::red_house, 3, "choose_hatch", "choose_puddle"},
    {building::red_house, 5, "puzzle_bridge", "pick_up_instruments"}, {building::red_house, 7, "choose_animal", "pick_up_fruits"},
    {building::red_house, 9, "lever_bridge", "lever_lamp"}, {building::red_house, 11, "pick_up_bricks", "choose_traffic_light"},
    {building::red_house, 13, "choose_sand", "pick_up_garbage"}, {building::red_house, 15, "puzzle_car", "choose_stone"},
    {building::red_house, 17, "choose_branch", "lever_logs"},
    {building::pool_arbor, 0, "choose_stone", "choose_sand"}, {building::pool_arbor, 2, "pick_up_instruments", "pick_up_bricks"},
    {building::pool_arbor, 4, "choose_animal", "puzzle_car"}, {building::pool_arbor, 6, "lever_bridge", "lever_logs"},
    {building::pool_arbor, 8, "pick_up_fruits", "choose_traffic_light"}, {building::pool_arbor, 10, "choose_branch", "lever_lamp"},
    {building::pool_arbor, 12, "pick_up_garbage", "puzzle_bridge"},
    {building::green_house, 1, "lever_bridge", "lever_lamp"}, {building::green_house, 3, "pick_up_garbage", "puzzle_car"},
    {building::green_house, 5, "choose_puddle", "choose_stone"}, {building::green_house, 7, "puzzle_bridge", "pick_up_instruments"},
    {building::green_house, 9, "choose_sand", "pick_up_bricks"}, {building::green_house, 11, "lever_logs", "choose_branch"},
    {building::green_house, 13, "pick_up_vegetables", "choose_animal"},
    {building::water_mill, 0, "lever_logs", "lever_bridge"}, {building::water_mill, 2, "puzzle_car", "pick_up_bricks"},
    {building::water_mill, 4, "pick_up_instruments", "lever_lamp"}, {building::water_mill, 6, "choose_hatch", "choose_stone"},
    {building::water_mill, 8, "puzzle_bridge", "pick_up_garbage"}, {building::water_mill, 10, "choose_sand", "pick_up_fruits"},
    {building::small_bridge, 1, "choose_hatch", "choose_stone"}, {building::small_bridge, 3, "pick_up_fruits", "puzzle_bridge"},
    {building::small_bridge, 5, "choose_puddle", "pick_up_garbage"},
    {building::forge, 0, "pick_up_instruments", "puzzle_bridge"}, {building::forge, 2, "lever_logs", "lever_lamp"},
    {building::forge, 4, "choose_stone", "choose_sand"}, {building::forge, 6, "pick_up_vegetables", "choose_traffic_light"},
    {building::forge, 8, "choose_branch", "puzzle_car"}, {building::forge, 10, "pick_up_garbage", "choose_animal"},
    {building::forge, 12, "choose_puddle", "lever_bridge"},
    {building::fountain, 1, "pick_up_instruments", "pick_up_garbage"}, {building::fountain, 3, "choose_puddle", "choose_animal"},
    {building::fountain, 5, "puzzle_bridge", "pick_up_fruits"}, {building::fountain, 7, "lever_logs", "lever_lamp"},
    {building::hospital, 0, "choose_puddle", "choose_traffic_light"}, {building::hospital, 2, "pick_up_vegetables", "puzzle_car"},
    {building::hospital, 4, "lever_bridge", "lever_logs"}, {building::hospital, 6, "pick_up_instruments", "choose_animal"},
    {building::hospital, 8, "choose_hatch", "pick_up_bricks"}, {building::hospital, 10, "lever_lamp", "pick_up_garbage"},
    {building::hospital, 12, "choose_sand", "puzzle_bridge"},
    {building::well, 1, "choose_hatch", "choose_animal"}, {building::well, 3, "puzzle_bridge", "pick_up_fruits"},
    {building::well, 5, "lever_lamp", "lever_logs"},
};
// Row 0 belongs to race 1; the lookup subtracts one.
constexpr std::array<std::array<std::string_view, 2>, 6> halloween{{
    {"choose_garland_with_bulbs", "pick_dynamite_halloween"}, {"lever_ghost", "choose_flags"},
    {"puzzle_witch", "choose_paper_garland"}, {"lever_confetti", "pick_candies"}, {"choose_silhouette", "pick_pumpkin"},
    {"choose_garland", "puzzle_pumpkin"},
}};
// clang-format on

}  // namespace

// Joins two sources: the building comes from OlderBuildingState, the stage from DevChoice. For the
// red house, stage 3 gives "choose_hatch" and "choose_puddle".
void get_stage_racing_challenges(World& world, int /*ignored_a*/, int /*ignored_b*/) {
  auto& state = world.state<OlderBuildingState>();
  const int stage = world.state<DevChoice>().cur_stage;
  // Cleared before the search, so that a stage without a row, such as the red house's stage 2,
  // leaves an empty list and not the pair of an earlier call.
  state.racing_challenges.clear();
  // The loop runs on after a match; each building and stage has one row at most, so nothing found
  // is overwritten.
  for (const Challenges& entry : challenges) {
    if (entry.house != state.cur_house || entry.stage != stage) continue;
    state.racing_challenges = {std::string(entry.first), std::string(entry.second)};
  }
}

void set_halloween_racing_challenges(World& world, int n) {
  auto& list = world.state<OlderBuildingState>().racing_challenges;
  list.clear();
  // Any `n` outside 1 to 6 leaves the list empty, as it has been cleared by now. Race 3 reads row
  // 2: "puzzle_witch" and "choose_paper_garland".
  if (n < 1 || n > std::ssize(halloween)) return;
  for (const std::string_view name : halloween[static_cast<std::size_t>(n - 1)]) list.emplace_back(name);
}

// --- The farm chapter ---

namespace {

// One farm stage, found by its position in the table. It has room for three skeletons; slots that
// a row does not fill are empty and are dropped when the list is built.
struct ChapterStage {
  std::string_view background;  ///< empty keeps the room's
  std::array<std::string_view, 3> skeletons;
};

// clang-format off
constexpr ChapterStage farm[] = {
    {"background/stage_1_bg_0.png", {"traktor_stage_1_.json", "g1_monitoring_machine_stage1_.json"}},
    {"background/stage_1_bg_0.png", {"stage_2.json", "g2_subsoil_stage2.json"}},
    {"background/stage_1_bg_0.png", {"stage_3.json", "g3_reversible_plows_stage_3.json"}},
    {"background/stage_4_bg.png", {"stage_4.json", "g4_seedbed_stage4.json"}},
    {"background/stage5_bg.png", {"g5_stage5.json"}},
    {"background/stage6_bg.png", {"g6_stage6_v1.json"}},
    {"background/stage7_bg.png", {"stage_7_.json", "g7_rotary_spreaders_stage7.json"}},
    {"background/stage8_bg.png", {"stage_8_.json"}},
    {"background/stage9_bg.png", {"stage_9_.json"}},
    {"background/stage10_bg.png", {"stage_10.json"}},
    {"background/stage10_bg.png", {"g11_stage_11.json", "g12_st11.json"}},
    {"background/stage12_bg.png", {"g12_st12.json", "g13_stage12.json"}},
    {"", {"stage_13.json", "g13_stage12.json", "g14_stage13.json"}},
};
// clang-format on

}  // namespace

std::optional<std::vector<std::string>> get_stage_anim(World& world) {
  const DevChoice& choice = world.state<DevChoice>();
  // The chapter and both ends of the stage's range are tested before the table is indexed. A
  // refused choice returns none and leaves the background untouched.
  if (choice.cur_chapter != static_cast<int>(game_type::house_1) || choice.cur_stage < 0 ||
      choice.cur_stage >= std::ssize(farm)) {
    return std::nullopt;
  }
  const ChapterStage& stage = farm[choice.cur_stage];
  if (!stage.background.empty()) {
    // A room without an obj_bg just keeps what it shows; the skeletons are returned all the same.
    if (const auto background = world.find<obj_bg>())
      background->set_sprite(loadSprite(world, stage.background, "spr_bg_act"));
  }
  std::vector<std::string> skeletons;
  for (const std::string_view file : stage.skeletons) {
    if (!file.empty()) skeletons.emplace_back(file);
  }
  return skeletons;
}

std::optional<int> get_stages_cnt(game_type chapter) {
  // Taken from the table's size, 13 now, so a row added to the farm is counted without a change
  // here.
  if (chapter == game_type::house_1) return static_cast<int>(std::size(farm));
  return std::nullopt;
}

// --- Sounds ---

namespace {

/// The idles of the first building that share another's sound, by stage: from the first name to the last, all
/// sound as the base.
struct SharedIdle {
  // A row covers idles `first` to `last` of a stage, both ends included, and `base` is the number
  // of the idle whose sound they use.
  int stage;
  int first;
  int last;
  int base;
};
// Ranges of the same stage do not overlap, so the first match is the only one and the order of
// rows is free. The table is applied once, not repeatedly: at stage 8, idle_4 sounds as idle_2,
// although idle_2 itself sounds as idle_1.
constexpr SharedIdle shared_idles[] = {
    {0, 2, 5, 1}, {1, 3, 5, 2}, {2, 2, 2, 1}, {2, 3, 6, 2}, {3, 2, 2, 1},  {3, 3, 6, 2},  {4, 3, 6, 2},  {5, 3, 6, 2},
    {6, 4, 5, 3}, {8, 2, 2, 1}, {8, 3, 5, 2}, {9, 2, 6, 1}, {10, 2, 6, 1}, {12, 2, 6, 1}, {11, 3, 5, 2}, {13, 3, 4, 2},
};

// Accepts "idle_" and exactly one digit. "idle_", "idle_x" and "idle_12" all give none, so they
// can never match a shared range and keep their own names.
std::optional<int> idle_number(std::string_view animation) {
  constexpr std::string_view idle = "idle_";
  if (!animation.starts_with(idle) || animation.size() != idle.size() + 1) return std::nullopt;
  const char digit = animation.back();
  return digit >= '0' && digit <= '9' ? std::optional(digit - '0') : std::nullopt;
}

}  // namespace

std::string get_name_house(building house) { return std::string(building_of(house).name); }

// `start` and `priority` are not used, so the values that get_build_sound() passes for them have
// no effect on what is played.
Ref<obj_snd> sndPlay_sfx(World& world, std::string_view name, bool loop, int /*start*/, std::string_view folder,
                         int /*priority*/) {
  return sndPlay(world, fmt::format("{}/{}", folder, name), {.loop = loop});
}

// `house` decides whether the shared idles apply, which they do for 0; the folder comes from
// OlderBuildingState's cur_house. With house 0, stage 2, "idle_5" and cur_house at the red house,
// the sound is "sd/house/red_house/sfx/s2_idle_2", looped.
Ref<obj_snd> get_build_sound(World& world, int house, int stage, std::string_view animation) {
  std::string base(animation);
  const auto number = idle_number(animation);
  const auto* shared = std::ranges::find_if(shared_idles, [&](const SharedIdle& entry) {
    return house == 0 && number && entry.stage == stage && *number >= entry.first && *number <= entry.last;
  });
  if (shared != std::end(shared_idles)) {
    base = fmt::format("idle_{}", shared->base);
  } else {
    // Reached by every animation without a shared row, "idle_1" among them, so this message does
    // not mean that something failed.
    dlog(world, "get_build_sound: tryig to play standart file name");
  }
  const std::string name = fmt::format("s{}_{}", stage, base);
  const std::string folder =
      fmt::format("sd/house/{}/sfx", get_name_house(world.state<OlderBuildingState>().cur_house));
  // Looping depends on the text "idle" in the name, not on the parsed number, so "idle_12" loops
  // as well.
  return sndPlay_sfx(world, name, name.find("idle") != std::string::npos, 0, folder, 4);
}

// --- Activities ---

std::string get_name_activities(World& world) {
  const std::optional<RoomId> next = world.state<RoomFlow>().room_next_;
  // No next room gives "start", the same answer as a next room that the table does not list.
  return next ? get_name_activities(*next) : "start";
}

std::string get_name_activities(RoomId room) {
  struct Activity {
    RoomId room;
    std::string_view name;
  };
  // Rooms may share a name: six of them count as "city_minigame", so the name cannot be turned
  // back into a room. A new room reads as "start" until it has an entry here.
  static constexpr Activity activities[] = {
      {rm_parental, "parental"},           {rm_langSel, "language"},           {rm_puzzle, "puzzle"},
      {rm_g3_fueling, "fuel_station"},     {rm_g5_repair, "repair"},           {rm_wash, "washing"},
      {rm_building, "building"},           {rm_race_to_shop, "city_minigame"}, {rm_arrow_control, "city_minigame"},
      {rm_log_clean, "city_minigame"},     {rm_rescue, "city_minigame"},       {rm_pit_repair, "city_minigame"},
      {rm_statue_repair, "city_minigame"},
  };
  const auto* found = std::ranges::find(activities, room, &Activity::room);
  return std::string(found == std::end(activities) ? "start" : found->name);
}

}  // namespace wf::station
