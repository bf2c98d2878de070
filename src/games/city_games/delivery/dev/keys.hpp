#pragma once

#include "games/city_games/delivery/choose.hpp"
#include "games/city_games/delivery/journey.hpp"

namespace wf::city_games {

/// Space starts and stops the street; from the puddle on, it also skips to the next stop.
class DeliveryKeys final : public GameObject {
 public:
  explicit DeliveryKeys(Ref<obj_race_controller> journey) : journey(std::move(journey)) {}

 private:
  void on_key(Key key) override {
    if (key != Key::space) return;
    journey->scrolling = !journey->scrolling;
    if (world().exists<obj_race_choose_controller>()) journey->next_stop();
  }

  Ref<obj_race_controller> journey;
};

}  // namespace wf::city_games
