#pragma once

#include <nlohmann/json.hpp>

#include "games/police/car/car.hpp"
#include "games/police/controller.hpp"
#include "support/gameplay.hpp"

namespace wf::police {

/// A race under way, at that level (0 for the tutorial), once its car is on the road.
inline RaceController& start_race(Driver& game, int level) {
  game.go_to(rm_race, level);
  game.await<PoliceCar>();
  return *game.world().find<RaceController>();
}

inline RaceParts& parts_of(Driver& game) { return game.world().find<RaceController>()->parts(); }

inline PoliceCar& car_of(Driver& game) { return *game.world().find<PoliceCar>(); }

/// Waits for the first robber of the race to be chased.
inline void until_chasing(Driver& game) {
  game.wait_until([&] { return car_of(game).chasing; }, 1500, "the chase");
}

inline int saved_level(Driver& game) { return game.get("policeracing_save.json").at("level_save").get<int>(); }

}  // namespace wf::police
