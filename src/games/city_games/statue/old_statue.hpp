#pragma once

#include "games/city_games/piece.hpp"
#include "games/city_games/statue/trash.hpp"

namespace wf::city_games {

class obj_statue_controller;

/// The cracked old lion, which trembles on its stand until the child carries it to the bin.
class obj_statue_old final : public Piece {
 public:
  explicit obj_statue_old(Ref<obj_statue_controller> game) : Piece(BannerCorner::bottom_right), game(std::move(game)) {}

  Ref<obj_statue_trash> trash;

 private:
  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_release() override;
  void toggle_shaking();
  void fly_into_trash();

  Ref<obj_statue_controller> game;
  bool on_trash = false;
  bool shake_pause = false;
  double shakePhaseX = 0;
  Timer shake_turn{this, &obj_statue_old::toggle_shaking};
};

}  // namespace wf::city_games
