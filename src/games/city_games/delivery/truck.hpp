#pragma once

#include "core/game_object.hpp"

namespace wf::city_games {

/// The flatbed truck with its load of food. It drives into the picture once; after that only the street moves.
class obj_race_transport final : public GameObject {
 public:
  explicit obj_race_transport(Callback on_driven_in) : on_driven_in(std::move(on_driven_in)) {}

  void drive();
  void stand();
  /// For the end of the game.
  void switch_off();
  bool standing() const { return engine == Engine::idling; }

 private:
  enum class Engine { driving, idling, off };

  void on_create() override;
  void on_step() override;
  void drive_in();
  void set_engine(Engine state);
  std::string_view engine_sound() const;

  Callback on_driven_in;
  bool start_move = true;
  Engine engine = Engine::driving;
  Sound noise;
};

}  // namespace wf::city_games
