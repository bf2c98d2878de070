/*
 * Loads, checks and saves the railway record as JSON. Construction reads the file, or writes the
 * defaults when there is none. Each save starts from `carried_`, which holds the fields without a
 * member here, and lays the members over it. Reading is lenient field by field: one bad value
 * falls back alone, and only a text that is no JSON object brings back all the defaults.
 */
#include "core/progress/trains_data.hpp"

#include <nlohmann/json.hpp>

#include "core/helpers/log.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/saves/save_map.hpp"
#include "platform/files/parse_json.hpp"
#include "platform/services/outside_services.hpp"

namespace wf {
namespace {

using Json = nlohmann::json;

constexpr std::string_view file = "trains_data.json";
// These have no member in the class. The values serve a new record, and a loaded file's own values
// replace them.
constexpr std::string_view unread_fields = R"({
  "curr_type_tfuel": 0, "collection_tutor_complete": 0, "pass_tutor": [1, 1], "mg_first_run": 0, "mg_new_content": 0,
  "mg_first_loop": 0, "mg_try_first": 0, "tutor_boarding": 0, "tutor_drop": 0, "anal_started_painting": [],
  "anal_finished_painting": [], "sm_playable_cnt": 3, "sm_click_cnt": 0, "first_run_new_menu": true})";

constexpr int last_building = 16;
constexpr int most_stages = 15;
constexpr int most_completions = 1'000'000;
constexpr int last_figure = 5;
// Written for an empty figure. `read_whole` refuses negative numbers, so it reads back as none.
constexpr int no_figure = -1;

// Ties a JSON name to its member, so that loading and saving walk the same table and a new flag
// needs one row.
struct Flag {
  const char* name;
  bool TrainsData::*field;
  bool cleared_as_false;  // the others are written as 0
};

constexpr Flag flags[] = {
    {"first_run_tutor_welding", &TrainsData::first_run_tutor_welding, false},
    {"driver_tutor", &TrainsData::driver_tutor, false},
    {"fuel_color_tutor", &TrainsData::fuel_color_tutor, false},
    {"ir_light_tutor_puzle", &TrainsData::piece_light_tutor_due, true},
    {"ir_light_tutor_richag", &TrainsData::lever_light_tutor_due, true},
};

Json written_flag(bool set, bool cleared_as_false) {
  return !set && cleared_as_false ? Json(false) : Json(set ? 1 : 0);
}

/// Every flag's default is to be set.
bool read_flag(const Json& value) { return value.is_boolean() ? value.get<bool>() : !value.is_number() || value > 0.5; }

std::optional<int> read_whole(const Json& value, int highest) {
  if (!value.is_number() || value < 0 || value > highest) return std::nullopt;
  return value.get<int>();
}

// A missing element comes back as null, which `read_whole` turns into none and `read_flag` into a
// set flag.
Json element(const Json& array, std::size_t index) {
  return array.is_array() && index < array.size() ? array[index] : Json();
}

void read_list(const Json& array, int highest, std::vector<int>& list) {
  if (!array.is_array()) return;
  // The list only grows, so a short array leaves the later defaults in place. With `highest` 15,
  // [3, 99] over four zeros gives 3, 0, 0, 0.
  list.resize(std::max(list.size(), array.size()));
  for (std::size_t i = 0; i < array.size(); ++i) list[i] = read_whole(array[i], highest).value_or(0);
}

}  // namespace

// `carried_` must be filled before the body runs, since both branches parse it.
TrainsData::TrainsData(World& world) : world_(world), carried_(unread_fields) {
  exist_json() ? get_json() : set_json();
}

void TrainsData::end_first_run(RailwayGame game) {
  first_run_tutor.at(static_cast<std::size_t>(game)) = false;
  set_json();
}

bool TrainsData::exist_json() const { return world_.platform().saves.exists(file); }

void TrainsData::get_json() {
  Json stored = parse_json(world_.platform().saves.read(file).value_or(""), false);
  if (!stored.is_object()) {
    // This has to come before `set_json`, which writes to the same file.
    keep_damaged_save(world_.platform(), file);
    world_.platform().services.reports.send_error("catch_ud_get_json");
    // As though it were missing: the defaults are written at once.
    set_json();
    return;
  }

  // Indexing a missing name adds a null to `stored` instead of failing, and the readers turn null
  // into a default.
  const int building = read_whole(stored["curr_building"], last_building).value_or(0);
  curr_building = get_cnt_stages(world_, building) > 0 ? building : 0;
  // Depends on the building just settled: with 5 stages, 0 to 4 are accepted. With no stages the
  // limit is -1, so every number is refused and the stage is 0.
  curr_stage = read_whole(stored["curr_stage"], get_cnt_stages(world_, curr_building) - 1).value_or(0);
  read_list(stored["progress"], most_stages, progress);
  read_list(stored["finish_build"], most_completions, finish_build);
  for (std::size_t i = 0; i < first_run_tutor.size(); ++i) {
    first_run_tutor.at(i) = read_flag(element(stored["first_run_tutor"], i));
  }
  for (const Flag& flag : flags) this->*flag.field = read_flag(stored[flag.name]);
  for (std::size_t i = 0; i < driver_last_figures.size(); ++i) {
    driver_last_figures.at(i) = read_whole(element(stored["driver_last_figures"], i), last_figure);
  }

  Json carried = Json::parse(carried_);
  // The file's values win over the built-in ones. Nulls added by the lookups above come along too,
  // but they stand only under names that `set_json` overwrites.
  carried.update(stored);
  carried_ = carried.dump();
}

void TrainsData::set_json() const {
  Json record = Json::parse(carried_);
  record["curr_building"] = curr_building;
  record["curr_stage"] = curr_stage;
  record["progress"] = progress;
  record["finish_build"] = finish_build;
  Json& first_runs = record["first_run_tutor"] = Json::array();
  for (const bool set : first_run_tutor) first_runs.push_back(written_flag(set, true));
  for (const Flag& flag : flags) record[flag.name] = written_flag(this->*flag.field, flag.cleared_as_false);
  record["driver_last_figures"] = {driver_last_figures[0].value_or(no_figure),
                                   driver_last_figures[1].value_or(no_figure)};

  // The members keep their values after a failure, so the next save writes them again in full.
  if (!write_save(world_.platform(), file, record.dump())) {
    world_.platform().services.reports.send_error("catch_ud_set_json");
  }
}

// `list` must be one of the two members, because the growth below reaches it through them. Asking
// for building 6 with four entries makes both lists seven long, the new entries 0.
int TrainsData::entry(const std::vector<int>& list, int building) {
  // Must precede the sum below: -1 would need 0 entries, pass the size check and index outside the
  // list.
  if (building < 0) {
    sd(world_, fmt::format("there is no railway building {}", building));
    return 0;
  }
  const std::size_t needed = building + 1;
  if (list.size() < needed) {
    for (auto* grown : {&progress, &finish_build}) grown->resize(std::max(grown->size(), needed));
    set_json();
  }
  return list[building];
}

}  // namespace wf
