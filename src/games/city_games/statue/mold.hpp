#pragma once

#include "games/city_games/piece.hpp"

namespace wf::city_games {

class obj_statue_controller;

/// A mold in the shape of an animal. It waits in the bar, and grows to its real size as it is pulled out.
class obj_statue_mold final : public Piece {
 public:
  obj_statue_mold(Ref<obj_statue_controller> game, int number)
      : Piece(BannerCorner::bottom_right), game(std::move(game)), number(number) {}

  bool target_mold() const { return number == lion; }
  /// The choice is made: it leaves the child's hand, and cannot be taken again.
  void retire() { md = mt_enable = false; }

 private:
  static constexpr int lion = 2;

  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_release() override;
  void on_back_home() override { depth = def_depth; }
  void on_draw(Canvas& canvas) override;

  Ref<obj_statue_controller> game;
  int number;
  double def_depth = 0;
};

/// The outline of a lion, which shows what is wanted on the stand.
class obj_statue_el final : public GameObject {
 public:
  bool show_contour = true;

 private:
  void on_create() override;
  void on_step() override;
};

}  // namespace wf::city_games
