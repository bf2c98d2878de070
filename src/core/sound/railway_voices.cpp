/*
 * Works out the names of the spoken lines for the railway games from tables, and lists them all.
 * Opening lines are found by a game's code and completed with a vehicle number and a variant.
 * Station and warehouse lines are found by building and stage, and the remaining lines are kept as
 * full names. `every_railway_voice` goes through the same lookups as single requests do, so a row
 * added to a table reaches both. Nothing here plays a sound or tests that a file exists.
 */
#include "core/sound/railway_voices.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

#include "core/progress/railway_stages.hpp"
#include "core/vehicles/catalogue.hpp"
#include "engine/world/world.hpp"

namespace wf {
namespace {

// The variants that a line may end in. `odd` leaves out 2, so the line of code 5 has only the
// endings 1 and 3.
constexpr int two[] = {1, 2}, three[] = {1, 2, 3}, odd[] = {1, 3};

// The codes have gaps, from 5 to 10 and from 14 to 111, so a row is found by its code and not by
// its position.
struct Opening {
  int code;
  OpeningWords line;
};

// The first runs of the games pick among three variants, where the plain games pick among two.
constexpr Opening openings[] = {
    {0, {"lets/ph_lets_assemble", two}},    {1, {"lets/ph_lets_fuel", two}},     {2, {"lets/ph_lets_load", three}},
    {3, {"lets/ph_lets_wash", two}},        {4, {"lets_build/", {}, true}},      {5, {"lets/ph_lets_crack", odd}},
    {10, {"lets/ph_lets_assemble", three}}, {12, {"lets/ph_lets_load", three}},  {13, {"lets/ph_lets_wash", three}},
    {14, {"lets_build/", {}, true}},        {111, {"lets/ph_lets_fuel", three}},
};
// Built from `openings` at compile time, in the same order and of the same length, so the two
// can't drift apart. Each code in it has a row, and `every_railway_voice` relies on that.
constexpr auto codes = [] {
  std::array<int, std::size(openings)> all{};
  std::ranges::transform(openings, all.begin(), &Opening::code);
  return all;
}();

// clang-format off
constexpr std::string_view london[] = {
    "hv1_grader", "hv2_rubble", "hv3_rail", "hv4_railcar", "hv5_pit", "hv6_concrete", "hv7_ground_floor", "hv8_stairs",
    "hv9_second_floor", "hv10_doors", "hv11_roof", "hv12_decor", "hv13_locomotive", "hv14_baggage", "hv15_passengers"};
// In these lists the position is the stage, counted from 0, while the numbers in the names start
// at 1: stage 0 here is "hmg1_thickets". A name put in the middle moves all later stages on by
// one.
constexpr std::string_view wizard[] = {
    "hmg1_thickets", "hmg2_branches", "hmg3_rail", "hmg4_railway_station", "hmg5_restoration", "hmg6_roof",
    "hmg7_decorate", "hmg8_locomotive", "hmg9_journey"};
// The word "clock" comes twice, at stages 11 and 13. The number in front keeps the two names
// apart.
constexpr std::string_view western[] = {
    "hwst1_rubble", "hwst2_sleepers", "hwst3_rail", "hwst4_semaphore", "hwst5_piles", "hwst6_platform", "hwst7_frame",
    "hwst8_facade", "hwst9_mansard", "hwst10_decor", "hwst11_window", "hwst12_clock", "hwst13_locomotive",
    "hwst14_clock", "hwst15_leave"};
// The numbers of the fifth and sixth do not follow the stages.
constexpr std::string_view children[] = {
    "hchr1_rubble", "hchr2_sleepers", "hchr3_rail", "hchr4_semaphore", "hchr6_platform", "hchr5_piles", "hchr7_sweets",
    "hchr8_locomotive", "hchr9_start_fun"};
// Fifteen names, for stages 0 to 14. `station_start_voice` takes its upper limit from the length
// of the list, so a longer list needs no other change there.
constexpr std::string_view orient[] = {
    "hore1_tunnel", "hore2_rail", "hore3_lighting", "hore4_semaphore", "hore5_stones", "hore6_pit", "hore7_basement",
    "hore8_facade", "hore9_roof", "hore10_painting", "hore11_window", "hore12_flower", "hore13_locomotive",
    "hore14_things", "hore15_leave"};
constexpr std::string_view crossing[] = {
    "hrwc1_sleepers", "hrwc2_rail", "hrwc3_grinding", "hrwc4_destroyer", "hrwc5_garbage", "hrwc6_roof", "hrwc7_barrier",
    "hrwc8_locomotive", "hrwc9_movement"};
constexpr std::string_view metro[] = {
    "hmet1_pit", "hmet2_tunnel", "hmet3_take_out", "hmet4_rails", "hmet5_truck_crane", "hmet6_bridgelayer",
    "hmet7_rail_welding", "hmet8_floor_slabs", "hmet9_structural_elements", "hmet10_window", "hmet11_plafonds",
    "hmet12_benches", "hmet13_things", "hmet14_replacement", "hmet15_station"};
// Serves two buildings, 7 and 16, through two rows of `stations`.
constexpr std::string_view holidays[] = {
    "heven1_london", "heven2_magic", "heven3_western", "heven4_children", "heven5_orient"};
// clang-format on

struct StationVoices {
  int building;
  // A view of one of the lists above, which last as long as the program.
  std::span<const std::string_view> stages;
};
// Found by the building's number, since 16 follows straight after 7. Buildings 8 to 15 have no row
// and so no station line.
constexpr StationVoices stations[] = {{0, london},   {1, wizard}, {2, western},  {3, children}, {4, orient},
                                      {5, crossing}, {6, metro},  {7, holidays}, {16, holidays}};

// Endings are put behind a row's stem as they stand. The stem "lets/ph_lets_load2_" with
// `first_three` gives "lets/ph_lets_load2_1", "lets/ph_lets_load2_2" and "lets/ph_lets_load2_3".
constexpr std::string_view first_three[] = {"1", "2", "3"}, last_two[] = {"2", "3"};
// Some endings hold two numbers. Building 1 at stage 2 has the stem "lets/ph_lets_load15_", and
// `b1_15` makes it "lets/ph_lets_load15_1", "lets/ph_lets_load15_2_2" and
// "lets/ph_lets_load15_2_3".
constexpr std::string_view b1_15[] = {"1", "2_2", "2_3"}, b2_three[] = {"3_2", "3_3", "1"}, b2_two[] = {"3_2", "3_3"};
// `b2_three` and `b3_three` both end with "1". Buildings 2 and 3 use them at stage 1 with the same
// stem, so they share "lets/ph_lets_load26_1" and differ in their other two lines.
constexpr std::string_view b3_three[] = {"4_2", "4_3", "1"}, b3_two[] = {"4_2", "4_3"}, b4_41[] = {"2", "3", "4"};
constexpr std::string_view b5_20[] = {"6_2", "6_3"}, b5_10[] = {"6_2", "6_3", "6_4"}, b5_15[] = {"6_2", "6_3", "1"};
// The endings need not start at 1: `b6_10` gives building 6 at stage 8 the lines
// "lets/ph_lets_load10_7_4" and "lets/ph_lets_load10_7_5".
constexpr std::string_view b6_10[] = {"4", "5"}, b7_three[] = {"11_2", "11_3", "1"}, b7_two[] = {"11_2", "11_3"};

// Building and stage together are the key, and the first match counts, so a second row for the
// same pair would never be found. Stages may be left out: building 0 has no row for stage 4.
struct WarehouseStage {
  int building;
  int stage;
  WarehouseLine line;
};
// Buildings 7 and 16 share their rows.
constexpr WarehouseStage warehouse[] = {
    {0, 1, {"lets/ph_lets_load2_", first_three}},   {0, 2, {"lets/ph_lets_load4_", first_three}},
    {0, 3, {"lets/ph_lets_load5_", first_three}},   {0, 5, {"lets/ph_lets_load7_", first_three}},
    {0, 6, {"lets/ph_lets_load13_", first_three}},  {0, 7, {"lets/ph_lets_load9_", first_three}},
    {0, 8, {"lets/ph_lets_load10_", first_three}},  {0, 9, {"lets/ph_lets_load11_", first_three}},
    {0, 13, {"lets/ph_lets_load18_", first_three}}, {1, 1, {"lets/ph_lets_load5_2_", last_two}},
    {1, 2, {"lets/ph_lets_load15_", b1_15}},        {1, 3, {"lets/ph_lets_load21_", first_three}},
    {1, 4, {"lets/ph_lets_load10_2_", last_two}},   {1, 5, {"lets/ph_lets_load9_2_", last_two}},
    {1, 6, {"lets/ph_lets_load14_2_", last_two}},   {2, 0, {"lets/ph_lets_load2_3_", last_two}},
    {2, 1, {"lets/ph_lets_load26_", b2_three}},     {2, 2, {"lets/ph_lets_load5_", b2_two}},
    {2, 3, {"lets/ph_lets_load15_", b2_two}},       {2, 5, {"lets/ph_lets_load10_3_", last_two}},
    {2, 6, {"lets/ph_lets_load13_3_", last_two}},   {2, 7, {"lets/ph_lets_load9_3_", last_two}},
    {2, 9, {"lets/ph_lets_load28_", b2_three}},     {2, 10, {"lets/ph_lets_load11_3_", last_two}},
    {2, 11, {"lets/ph_lets_load29_", b2_three}},    {2, 13, {"lets/ph_lets_load31_", b2_three}},
    {3, 1, {"lets/ph_lets_load26_", b3_three}},     {3, 2, {"lets/ph_lets_load15_", b3_two}},
    {3, 3, {"lets/ph_lets_load7_", first_three}},   {3, 4, {"lets/ph_lets_load35_", b3_three}},
    {3, 5, {"lets/ph_lets_load9_", b3_two}},        {3, 6, {"lets/ph_lets_load5_", b3_two}},
    {4, 1, {"lets/ph_lets_load4_5_", last_two}},    {4, 2, {"lets/ph_lets_load41_5_", b4_41}},
    {4, 3, {"lets/ph_lets_load15_5_", last_two}},   {4, 6, {"lets/ph_lets_load9_5_", last_two}},
    {4, 7, {"lets/ph_lets_load13_5_", last_two}},   {4, 10, {"lets/ph_lets_load11_5_", last_two}},
    {4, 11, {"lets/ph_lets_load43_5_", last_two}},  {4, 13, {"lets/ph_lets_load46_5_", last_two}},
    {5, 0, {"lets/ph_lets_load20_", b5_20}},        {5, 4, {"lets/ph_lets_load10_", b5_10}},
    {5, 6, {"lets/ph_lets_load15_", b5_15}},        {6, 7, {"lets/ph_lets_load9_7_", last_two}},
    {6, 8, {"lets/ph_lets_load10_7_", b6_10}},      {6, 9, {"lets/ph_lets_load11_7_", last_two}},
    {6, 10, {"lets/ph_lets_load41_7_", last_two}},  {6, 11, {"lets/ph_lets_load43_7_", last_two}},
    {6, 12, {"lets/ph_lets_load57_7_", last_two}},  {6, 13, {"lets/ph_lets_load56_7_", last_two}},
    {7, 0, {"lets/ph_lets_load20_", b7_two}},       {7, 1, {"lets/ph_lets_load9_", b7_three}},
    {7, 2, {"lets/ph_lets_load14_", b7_three}},     {7, 3, {"lets/ph_lets_load43_", b7_three}},
    {7, 4, {"lets/ph_lets_load41_", b7_two}},
};

// Full names, with nothing to be added, unlike the stems above. They go into `every_railway_voice`
// as they are, so a fixed line that no table produces has to be entered here to be listed.
constexpr std::string_view named[] = {
    // The final train
    "lets/ph_lets_assemble_all_1_1",
    "lets/ph_lets_assemble_all_1_2",
    "lets/ph_lets_assemble_all_1_3",
    // Shared by the tutors of every game
    "help/ph_continue_1",
    "help/ph_continue_2",
    "help/ph_continue_3",
    "help/ph_continue_4",
    // The puzzle, and the drag pieces of the station
    "help/ph_light_tutor_auto_puzzle_1",
    "help/ph_light_tutor_auto_puzzle_2",
    "help/ph_light_tutor_puzzle_1",
    "help/ph_light_tutor_puzzle_2",
    "help/ph_light_tutor_puzzle_3",
    "help/ph_light_tutor_puzzle_4",
    // Fuelling, plain and by colour, and the pump of the water station
    "help/ph_light_tutor_auto_1_refueling",
    "help/ph_light_tutor_auto_2_refueling",
    "help/ph_light_tutor_2_start_2_refueling",
    "help/ph_refueling_mistake_1",
    "help/ph_refueling_mistake_2",
    "help/ph_refueling_mistake_3",
    "help/ph_light_help_1_refueling_2",
    "help/ph_light_help_2_refueling_2",
    "games/ph_lets_fuel_pump_1",
    "games/ph_lets_fuel_pump_2",
    // The water station
    "help/ph_light_tutor_water_1",
    "help/ph_light_tutor_water_2",
    // The driver
    "lets/ph_lets_drive_1",
    "lets/ph_lets_drive_2",
    "lets/ph_lets_drive_wrong_1",
    "lets/ph_lets_drive_wrong_2",
    "help/ph_auto_light_tutor_drive_1",
    "help/ph_auto_light_tutor_drive_2",
    "help/ph_help_drive",
    "games/inf_game/ph_light_tutor_auto_move",
    "games/inf_game/ph_light_tutor_move",
    "games/inf_game/ph_light_tutor_move_max",
    // The wash
    "help/ph_light_tutor_auto_1_wash",
    "help/ph_light_tutor_auto_2_wash",
    "help/ph_light_tutor_auto_3_wash",
    "help/ph_light_tutor_1_wash_1",
    "help/ph_light_tutor_1_wash_2",
    "help/ph_light_tutor_1_wash_3",
    "help/ph_light_tutor_1_wash_4",
    "help/ph_light_tutor_2_wash_1",
    "help/ph_light_tutor_2_wash_2",
    "help/ph_light_tutor_3_wash_1",
    "help/ph_light_tutor_3_wash_2",
    // Welding
    "lets/ph_lets_polish_1",
    "lets/ph_lets_polish_2",
    "lets/ph_lets_color_1",
    "lets/ph_lets_color_2",
    "help/ph_light_tutor_auto_repair_weld",
    "help/ph_light_tutor_repair_weld",
    "help/ph_light_tutor_auto_repair_polish",
    "help/ph_light_tutor_repair_polish",
    "help/ph_light_tutor_auto_repair_color",
    "help/ph_light_tutor_repair_color",
    // The warehouse
    "help/ph_light_tutor_stock_1",
    "help/ph_light_tutor_auto_stock_1",
    "help/ph_light_tutor_auto_stock_2",
    // The station, plain and with its lever and drag pieces
    "help/ph_light_tutor_video_1",
    "help/ph_light_tutor_video_2",
    "help/ph_help_plant",
};

}  // namespace

// None for a code without a row, such as 6. Codes 4 and 14 do have rows, but with no variants:
// their stem "lets_build/" is the one that station lines are listed under.
std::optional<OpeningWords> opening_line(int code) {
  const auto found = std::ranges::find(openings, code, &Opening::code);
  return found == std::end(openings) ? std::nullopt : std::optional(found->line);
}

// The view stays valid for the whole run, as `codes` is a constant of the file.
std::span<const int> opening_codes() { return codes; }

// A number in the vehicle's own entry wins. A vehicle without an entry, or whose entry has no
// "voice.number", falls back on `get_transp_id`, which may give none as well.
std::optional<int> spoken_vehicle_number(World& world, std::string_view vehicle) {
  if (const VehicleEntry* entry = world.state<RailwayVehicles>().find(vehicle)) {
    if (const auto number = entry->number("voice.number")) return static_cast<int>(*number);
  }
  return get_transp_id(vehicle);
}

std::string opening_voice(const OpeningWords& line, int vehicle_number, int variant) {
  // The vehicle's number follows the stem with nothing between them: "lets/ph_lets_fuel" with
  // vehicle 12 and variant 2 gives "lets/ph_lets_fuel12_2".
  return fmt::format("{}{}_{}", line.stem, vehicle_number, variant);
}

// The number is not checked here. The full list below counts from 1 up to and including
// `praise_count`.
std::string praise_voice(int number) { return fmt::format("inspiration/gc_inspiration_{}", number); }

// Gives the bare name, such as "hmg1_thickets". The folder "lets_build/" is left for the caller to
// add, as `every_railway_voice` does.
std::optional<std::string_view> station_start_voice(int building, int stage) {
  const auto found = std::ranges::find(stations, building, &StationVoices::building);
  // The building is tested first, since `found` may not be read when there is no row. Then the
  // stage must lie inside the list: building 1 has nine names, so stage 8 gives "hmg9_journey" and
  // stage 9 gives none. `ssize` is signed, which keeps the comparison with an `int` free of
  // conversion.
  if (found == std::end(stations) || stage < 0 || stage >= std::ssize(found->stages)) return std::nullopt;
  return found->stages[stage];
}

std::optional<WarehouseLine> warehouse_start_voice(int building, int stage) {
  // Building 16 borrows the rows of 7, so its stage 4 gives the stem "lets/ph_lets_load41_". A row
  // entered under 16 would never be found.
  const int row = building == 16 ? 7 : building;
  const auto found = std::ranges::find_if(
      warehouse, [&](const WarehouseStage& each) { return each.building == row && each.stage == stage; });
  // None means that no warehouse line is known for this stage, which is normal for many of them.
  return found == std::end(warehouse) ? std::nullopt : std::optional(found->line);
}

std::span<const std::string_view> game_voices() { return named; }

std::vector<std::string> every_railway_voice(World& world) {
  // A set, because the same name comes up often: vehicles can return at several stages, and
  // buildings 7 and 16 share their lines.
  std::set<std::string> names(std::begin(named), std::end(named));
  for (int number = 1; number <= praise_count; ++number) names.insert(praise_voice(number));
  // Takes in 8 to 15 too. They have no station or warehouse lines, but any stage that they have
  // can still add a vehicle's opening lines.
  for (int building = 0; building <= 16; ++building) {
    for (int stage = 0; stage < get_cnt_stages(world, building); ++stage) {
      if (const auto station = station_start_voice(building, stage))
        names.insert(fmt::format("lets_build/{}", *station));
      if (const auto stock = warehouse_start_voice(building, stage)) {
        // All endings are listed, since any of them may be the one spoken.
        for (const std::string_view ending : stock->endings) names.insert(fmt::format("{}{}", stock->stem, ending));
      }
      const auto vehicle = spoken_vehicle_number(world, get_lvl_transp(world, building, stage));
      // Skips only the opening lines. The station and warehouse lines of this stage have been
      // added above, so this test has to stay below them.
      if (!vehicle) continue;
      // Each vehicle is combined with every code, whatever game its stage holds. The rows ask for
      // 23 names per vehicle, of which 14 differ: three each to assemble, fuel, load and wash, and
      // two to crack.
      for (const int code : opening_codes()) {
        // Read without a test, because the code comes from the same table that is searched.
        const OpeningWords line = *opening_line(code);
        for (const int variant : line.variants) names.insert(opening_voice(line, *vehicle, variant));
      }
    }
  }
  // The set hands the names over in sorted order, each of them once.
  return {names.begin(), names.end()};
}

}  // namespace wf
