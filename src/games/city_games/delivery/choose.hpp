#pragma once

#include "games/city_games/delivery/stop.hpp"
#include "games/city_games/piece.hpp"

namespace wf::city_games {

class obj_race_choose_controller;

/// The puddle in the truck's way.
class obj_race_choose_anm final : public GameObject {
 public:
  explicit obj_race_choose_anm(Ref<obj_race_controller> journey) : journey(std::move(journey)) {}

  void dry_up();

 private:
  enum class State { wet, drying, dry };

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;

  Ref<obj_race_controller> journey;
  State state = State::wet;
};

/// A button to drag onto the puddle: the sun, which dries it, or the rain, which does not.
class obj_race_choose_item final : public Piece {
 public:
  obj_race_choose_item(Ref<obj_race_choose_controller> stop, bool target_item);

  const bool target_item;  ///< this is the sun

  bool ready() const { return alpha == 1 && state != State::fading; }
  /// Not yet given to the puddle.
  bool waiting() const { return state == State::offered; }
  void fade_out() { state = State::fading; }

 private:
  enum class State { offered, dropped, fading };

  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_release() override;
  void on_back_home() override;
  void on_draw(Canvas& canvas) override;
  void drop_on(const Instance& puddle);

  Ref<obj_race_choose_controller> stop;
  Sprite slot;
  State state = State::offered;
};

/// The second stop: the child chooses what gets rid of a puddle.
class obj_race_choose_controller final : public Stop {
 public:
  using Stop::Stop;

  void scroll(Vec2 step) override { puddle->pos += step; }
  /// The sun has reached the puddle.
  void clear_the_way();

  Ref<obj_race_choose_anm> puddle;

 private:
  void on_create() override;
  void on_step() override;
  void show_hint() override;

  Ref<obj_race_choose_item> right_button;
  bool offered = false;
};

}  // namespace wf::city_games
