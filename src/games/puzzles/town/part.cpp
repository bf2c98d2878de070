/*
 * Gives the town's parts their distances, speeds and depths; TownPart only hands these rules to
 * BarPart and adds no behaviour.
 */
#include "games/puzzles/town/part.hpp"

#include "games/puzzles/town/controller.hpp"

namespace wf::puzzles {
namespace {

constexpr double bar_depth = -10;

// The depths come to -10 in the bar, -110 when hinted and -300 when held. The rules are shared by
// all town parts, so a change here affects each of them.
constexpr BarPart::Rules town_rules{.pull_in_distance = 120,
                                    .pull_in_speed = 140,
                                    .snap_distance = 150,
                                    .snap_speed = 200,
                                    .return_speed = 200,
                                    .return_speed_per_pixel = 0.7,
                                    .closing_up_speed = 100,
                                    .bar_depth = bar_depth,
                                    .hinted_depth = bar_depth - 100,
                                    .held_depth = -300};

}  // namespace

TownPart::TownPart(TownPuzzle* puzzle, int ind, Sprite picture, double tar_depth)
    : BarPart(puzzle, town_rules, ind, std::move(picture), tar_depth) {}

}  // namespace wf::puzzles
