#pragma once

#include "games/puzzles/final_train/sets.hpp"
#include "games/puzzles/railway/contour.hpp"
#include "games/puzzles/railway/part.hpp"

namespace wf::final_train {

/// A car of the train in the bar, offered when its step comes and active once the train has stopped.
class obj_pzl_poezd_el final : public railway_puzzle::RailwayPart {
 public:
  obj_pzl_poezd_el(Ref<PuzzleBoard> board, int ind, Sprite picture);

 private:
  bool clear_of_banner() const override { return switches().ad; }
};

/// Where a car couples on: its outline, and the car itself once it is in.
class obj_pzl_poezd_el_contour final : public railway_puzzle::ShowingSlot {
 public:
  obj_pzl_poezd_el_contour(int ind, Sprite outline, Sprite full)
      : ShowingSlot(ind, std::move(outline), std::move(full), 0) {}
};

/// A car for the bar, inactive, at (512, 288) unless told otherwise.
Ref<obj_pzl_poezd_el> o_pzl_poezd_el_item_create(World& world, Ref<PuzzleBoard> board, const CarPlace& car,
                                                 Vec2 at = {512, 288});
/// A car's slot on the track.
Ref<obj_pzl_poezd_el_contour> o_pzl_poezd_elc_form_create(World& world, const CarPlace& car, Vec2 at = {512, 288});

}  // namespace wf::final_train
