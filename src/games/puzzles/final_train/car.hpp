#pragma once

#include "games/puzzles/final_train/sets.hpp"
#include "games/puzzles/railway/contour.hpp"
#include "games/puzzles/railway/part.hpp"

namespace wf::final_train {

/// A car of the train in the bar, offered when its step comes and active once the train has stopped.
class TrainCar final : public railway_puzzle::RailwayPart {
 public:
  static constexpr std::string_view known_as = "obj_pzl_poezd_el";

  TrainCar(Ref<PuzzleBoard> board, int ind, Sprite picture);

  /// The share of its cell in which it waits, smaller where the bar is short.
  double fit = 1;
  /// How tall it shows in the bar, and as tall as it can be touched there with the gap below it.
  double height_in_bar() const { return sprite().opaque_box().height() * bar_scale(); }
  double touch_height = 0;  ///< none: its whole frame

 private:
  bool clear_of_banner() const override { return switches().ad; }
  Vec2 cell() const override { return RailwayPart::cell() * fit; }
  void touch_in_bar() override;
};

/// Where a car couples on: its outline, and the car itself once it is in.
class CarSlot final : public railway_puzzle::ShowingSlot {
 public:
  static constexpr std::string_view known_as = "obj_pzl_poezd_el_contour";

  CarSlot(int ind, Sprite outline, Sprite full) : ShowingSlot(ind, std::move(outline), std::move(full), 0) {}
};

/// A car for the bar, inactive, at (512, 288) unless told otherwise.
Ref<TrainCar> create_bar_car(World& world, Ref<PuzzleBoard> board, const CarPlace& car, Vec2 at = {512, 288});
/// A car's slot on the track.
Ref<CarSlot> create_car_slot(World& world, const CarPlace& car, Vec2 at = {512, 288});

}  // namespace wf::final_train
