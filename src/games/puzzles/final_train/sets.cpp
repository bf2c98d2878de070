#include "games/puzzles/final_train/sets.hpp"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/world/world.hpp"
#include "platform/files/parse_json.hpp"
#include "platform/platform.hpp"

namespace wf::final_train {
namespace {

using Json = nlohmann::json;

/// Where the room puts the train, from which its slots count.
constexpr Vec2 train_place{512, 288};
/// The cars that a step offers stand in the bar one above the other, about its middle, a car's height apart.
constexpr double bar_middle = 288;
constexpr double bar_pitch = 200;
/// No slot lies anywhere near this far from the train.
constexpr double farthest = 1e4;

Vec2 slot_in(const Json& pair) {
  if (!pair.is_array() || pair.size() != 2 || !pair.at(0).is_number() || !pair.at(1).is_number()) {
    throw std::runtime_error(fmt::format("{} is no slot", pair.dump()));
  }
  const Vec2 slot{pair.at(0).get<double>(), pair.at(1).get<double>()};
  if (!std::isfinite(slot.x) || !std::isfinite(slot.y) || std::abs(slot.x) > farthest || std::abs(slot.y) > farthest) {
    throw std::runtime_error(fmt::format("{} is out of range", pair.dump()));
  }
  return slot;
}

/// What has been read, by name; none for a train that has no manifest or a damaged one.
struct FinalTrains {
  std::map<std::string, std::optional<TrainSet>, std::less<>> read;
};

}  // namespace

TrainSet read_train_manifest(std::string_view json_text) {
  try {
    const Json manifest = parse_json(json_text);
    TrainSet set{.name = manifest.at("name").get<std::string>(), .str_snd = manifest.at("sound").get<std::string>()};
    std::string step;  // the animation that the cars of the current step start
    for (const Json& car : manifest.at("cars")) {
      const std::string animation = car.at("animation").get<std::string>();
      if (set.cars_in_step.empty() || animation != step) set.cars_in_step.push_back(0);
      step = animation;
      ++set.cars_in_step.back();
      set.cars.push_back({.index = car.at("index").get<int>(),
                          .picture = car.at("picture").get<std::string>(),
                          .at = train_place + slot_in(car.at("slot"))});
    }
    if (set.cars.empty()) throw std::runtime_error("the train has no cars");
    auto car = set.cars.begin();
    for (const int together : set.cars_in_step) {
      for (int place = 0; place < together; ++place, ++car) {
        car->bar_y = bar_middle + (place - (together - 1) / 2.0) * bar_pitch;
      }
    }
    return set;
  } catch (const Json::exception& fault) {
    throw std::runtime_error(fault.what());
  }
}

const TrainSet* train_set(World& world, std::string_view name) {
  auto& read = world.state<FinalTrains>().read;
  auto found = read.find(name);
  if (found == read.end()) {
    const std::string file = fmt::format("trains_game/transport/puzzle/{}/train.json", name);
    std::optional<TrainSet> set;
    if (const auto text = world.platform().assets.read(file)) {
      try {
        set = read_train_manifest(*text);
        if (set->name != name) throw std::runtime_error("it describes " + set->name);
      } catch (const std::runtime_error& fault) {
        world.platform().journal.note(Happening::Type::missing, file, fault.what());
        set.reset();
      }
    }
    found = read.emplace(std::string(name), std::move(set)).first;
  }
  return found->second ? &*found->second : nullptr;
}

}  // namespace wf::final_train
