#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.hpp"

namespace wf {
class World;
}

/// The trains that the stations' last stages put together, car by car. Each is a drawing of its own, whose baked
/// manifest "trains_game/transport/puzzle/NAME/train.json" names its cars and their slots.
namespace wf::final_train {

/// A car of a train: the number of its picture, the picture, and its place in the bar and on the track.
struct CarPlace {
  int index = 0;
  std::string picture;  ///< without ".png"
  Vec2 at;              ///< its slot in the room
  double bar_y = 0;
};

struct TrainSet {
  std::string name;               ///< "all_locomotive_subway"
  std::vector<CarPlace> cars;     ///< in the order in which the steps offer them
  std::vector<int> cars_in_step;  ///< how many cars each step asks for
  std::string str_snd;            ///< the engine of step n is "trains_game/sounds/" + this + n

  int steps() const { return static_cast<int>(cars_in_step.size()); }
};

/// Reads a train's manifest. Throws `std::runtime_error` with the reason when it cannot.
TrainSet read_train_manifest(std::string_view json_text);

/// The set of that name, read once; none for a name that is no train, or one whose manifest is missing or damaged,
/// which is reported.
const TrainSet* train_set(World& world, std::string_view name);

}  // namespace wf::final_train
