#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/geometry.hpp"

/// The seven trains that the stations' last stages put together, car by car, and the pictures of their cars.
namespace wf::final_train {

/// A car of a train: the number of its picture, and its place in the bar or on the track.
struct CarPlace {
  int index = 0;
  Vec2 at;
};

struct TrainSet {
  std::string_view name;  ///< "all_locomotive_subway"
  int building = 0;
  std::vector<double> bar_y;      ///< of each car in the order in which the steps offer them
  std::vector<CarPlace> cars;     ///< the car of each in that order, and its slot on the track
  std::vector<int> cars_in_step;  ///< how many cars each step asks for
  std::string_view str_snd;       ///< the engine of step n is "trains_game/sounds/" + this + n

  int steps() const { return static_cast<int>(cars_in_step.size()); }
};

/// The set of that name; none for a name that is no train.
const TrainSet* train_set(std::string_view name);
std::span<const TrainSet> train_sets();

/// A car's picture below "trains_game/", without ".png"; none for a number that no train has.
std::optional<std::string_view> car_picture(int index);

}  // namespace wf::final_train
