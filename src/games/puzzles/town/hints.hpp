#pragma once

#include "games/common/help_controller.hpp"
#include "games/puzzles/town/part.hpp"

namespace wf::puzzles {

/// On a first visit a hand puts one part in for the child. After that, whenever nothing happens, a hand carries a
/// part to its slot and lets it jump back.
class TownPuzzleHints final : public HelpController {
 public:
  static constexpr std::string_view known_as = "obj_puzzle_help_controller";

  /// Shows the tutorial if that is still due, and otherwise starts the idle hints.
  void start_tutorial();

  // What the parts tell it.
  void drag_begins(const BarPart& grabbed);
  void released();
  void part_returned();
  void part_placed();
  /// The child has placed a part without help.
  void end_tutorial_for_good();

 private:
  void on_create() override { rearm(until_tutorial); }

  void show_hint();
  /// Has the hand carry a part to its slot.
  void carry(BarPart& part, const Callback& take, const Callback& drop);

  Timer until_tutorial{this, &TownPuzzleHints::start_tutorial};
  Timer idle_hint{this, &TownPuzzleHints::show_hint};
};

}  // namespace wf::puzzles
