#pragma once

#include "games/common/puzzle/bar_puzzle.hpp"

namespace wf::railway_puzzle {

/// A part of a railway vehicle, or a car of a train, in the railway's bar. It is touched through a frame as big as
/// its cell, which grows with it as it is pulled out; it stays 10 px inside the view and never left of its place in
/// the bar. Only one moves at a time: a press makes every part inactive until the moving one has come to rest.
class RailwayPart : public BarPart {
 public:
  RailwayPart(Ref<PuzzleBoard> board, const Rules& rules, int ind, Sprite picture);

  bool active = true;  ///< a finger may take it

 protected:
  bool can_be_taken() const override { return active && !md && !following(); }
  void cue(Cue cue) override;
  void touch_in_bar() override;
  void touch_when_held() override {}
  void keep_in_view() override;

  void on_end_step() override;
  /// A part that was held when the game was paused has been let go meanwhile: it goes in or back without a sound of
  /// failure.
  void on_room_start() override;
  void on_draw(Canvas& canvas) override;
  /// Whether it is kept out of the banner's square now.
  virtual bool clear_of_banner() const = 0;
};

/// A part of the railway vehicle in the bar.
class VehiclePart final : public RailwayPart {
 public:
  static constexpr std::string_view known_as = "obj_pzl_el";

  VehiclePart(Ref<PuzzleBoard> board, int ind, Sprite picture, bool start_game_ad);

  const bool start_game_ad;  ///< ads were on as the game began, and the banner's corner is kept clear
  bool hand_use = false;     ///< the next press is a hand's, not a finger's

 private:
  bool clear_of_banner() const override { return start_game_ad; }
};

/// Every part and car of the railway's puzzles.
void set_parts_active(World& world, bool active);
bool any_part_moving(World& world);

}  // namespace wf::railway_puzzle
