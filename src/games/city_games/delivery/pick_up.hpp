#pragma once

#include <array>

#include "games/city_games/delivery/stop.hpp"
#include "games/city_games/piece.hpp"

namespace wf::city_games {

/// A fruit in the road. Brought near the basket, it hops in by itself.
class obj_race_pick_up_item final : public Piece {
 public:
  /// Just above the basket.
  static constexpr Vec2 target_pos{835, 417};

  obj_race_pick_up_item(Ref<Stop> stop, int number);

  /// Not yet on its way into the basket.
  bool free() const { return state == State::free; }
  /// Sends it home from the hint's hand.
  void put_back();

 private:
  enum class State { free, above_basket, in_basket };

  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_release() override;
  void on_back_home() override { depth = def_depth; }
  void on_draw(Canvas& canvas) override;
  void hop_in();
  void sink();

  Ref<Stop> stop;
  int number;
  Sprite shadow;
  State state = State::free;
  double def_depth = 0;
};

/// The basket. It is three pictures, so that the fruit can sink between its back and its front.
class obj_race_pick_up_basket final : public GameObject {
 private:
  void on_create() override;
  void on_step() override;
  void on_destroy() override;

  std::array<Ref<obj_empty>, 2> behind;
};

/// The first stop: three fruits lie in the road, and the child puts them back in their basket.
class obj_race_pick_up_controller final : public Stop {
 public:
  using Stop::Stop;

 private:
  void on_create() override;
  void on_step() override;
  void show_hint() override;

  Ref<obj_race_pick_up_basket> basket;
};

}  // namespace wf::city_games
