/*
 * Parses the railway's stage table into a map from building and stage to clip, and answers lookups
 * from it. The constructor that takes a World goes through read_table, while the one that takes
 * text calls the parser directly and lets its exceptions out. get_building_stage is the step that
 * acts on the world: it chooses a row by the interactive-video switch, makes that row's decor and
 * returns its layers.
 */
#include "games/station/stage_table.hpp"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "campaigns/railway/clouds.hpp"
#include "campaigns/railway/scenery.hpp"
#include "core/helpers/tables.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/switches.hpp"
#include "engine/world/world.hpp"
#include "platform/files/parse_json.hpp"

namespace wf::station {
namespace {

using Json = nlohmann::json;

Decor read_decor(const Json& entry) {
  // The "clouds" key decides the kind: with it the entry's other keys are ignored, without it
  // "at", "picture", "name" and "depth" must be there.
  if (const auto clouds = entry.find("clouds"); clouds != entry.end()) return CloudDecor{clouds->get<double>()};
  const Json& at = entry.at("at");
  return PictureDecor{.path = entry.at("picture").get<std::string>(),
                      .name = entry.at("name").get<std::string>(),
                      .depth = entry.at("depth").get<double>(),
                      .at = {at.at(0).get<double>(), at.at(1).get<double>()},
                      .animation = entry.value("animation", std::string()),
                      .frame = entry.value("frame", 0.0)};
}

StageRow read_row(const Json& stage) {
  StageRow row{.layers = stage.at("layers").get<std::vector<std::string>>()};
  // An empty list is valid JSON, so it is refused here. This error is no Json::exception and
  // passes the catch in read_clips unchanged.
  if (row.layers.empty()) throw std::runtime_error("a stage has no layers");
  if (const auto decor = stage.find("decor"); decor != stage.end()) {
    for (const Json& entry : *decor) row.decor.push_back(read_decor(entry));
  }
  return row;
}

ClipSounds read_sounds(const Json& sounds) {
  ClipSounds read{.idle = sounds.at("idle").get<std::string>(),
                  .actions = sounds.at("actions").get<std::vector<std::string>>()};
  if (const auto changes = sounds.find("idle_changes"); changes != sounds.end()) {
    // Each change is an array: the path first, then the action's number.
    for (const Json& change : *changes) read.idle_changes.emplace_back(change.at(0), change.at(1).get<int>());
  }
  return read;
}

std::map<std::pair<int, int>, StationClip> read_clips(std::string_view json_text) {
  try {
    std::map<std::pair<int, int>, StationClip> clips;
    for (const Json& building : parse_json(json_text)) {
      const int number = building.at("building").get<int>();
      // A stage's number is its position in the building's list, from 0, so inserting a row
      // renumbers those after it.
      int stage = 0;
      for (const Json& row : building.at("stages")) {
        StationClip clip{.plain = read_row(row), .sounds = read_sounds(row.at("sounds"))};
        if (const auto interactive = row.find("interactive"); interactive != row.end()) {
          clip.interactive = read_row(*interactive);
        }
        // If a building number occurs twice, emplace keeps the stages read first and drops later
        // ones with the same number.
        clips.emplace(std::pair(number, stage++), std::move(clip));
      }
    }
    return clips;
  } catch (const Json::exception& fault) {
    // A missing key or a wrong type thus leaves as the runtime_error that the constructor
    // promises.
    throw std::runtime_error(fault.what());
  }
}

std::map<std::pair<int, int>, StationClip> read_clips(World& world) {
  return read_table<std::map<std::pair<int, int>, StationClip>>(world, railway_stages_file,
                                                                [](std::string_view text) { return read_clips(text); });
}

void make_decor(World& world, const Decor& decor) {
  if (const auto* clouds = std::get_if<CloudDecor>(&decor)) {
    return spawn_clouds(world, {.row_height = clouds->y});
  }
  const auto& picture = std::get<PictureDecor>(decor);
  if (picture.animation.empty()) {
    create_obj_spr(world, picture.path, picture.name, picture.depth, 1, picture.at);
  } else {
    create_obj_anim(world, picture.path, picture.name, picture.depth, {picture.animation, picture.frame}, picture.at);
  }
}

}  // namespace

StationStages::StationStages(World& world) : clips_(read_clips(world)) {}

StationStages::StationStages(std::string_view json_text) : clips_(read_clips(json_text)) {}

const StationClip* StationStages::clip(int building, int stage) const {
  // The pointer leads into clips_, so it is good only as long as this object lives.
  const auto found = clips_.find({building, stage});
  return found == clips_.end() ? nullptr : &found->second;
}

std::optional<StageRow> StationStages::row(int building, int stage, bool interactive) const {
  const StationClip* found = clip(building, stage);
  if (!found) return std::nullopt;
  // A stage without interactive clips gives its plain row even when asked for them. The row is a
  // copy, so get_building_stage can move the layers out of it and leave the table whole.
  return interactive && found->interactive ? *found->interactive : found->plain;
}

std::optional<std::vector<std::string>> get_building_stage(World& world, int building, int stage) {
  std::optional<StageRow> row =
      world.state<StationStages>().row(building, stage, world.state<Switches>().enable_interactive_video);
  if (!row) return std::nullopt;
  // Every call makes the decor anew, so this is no mere query.
  for (const Decor& decor : row->decor) make_decor(world, decor);
  return std::move(row->layers);
}

}  // namespace wf::station
