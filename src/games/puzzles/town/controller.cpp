/*
 * Builds the town's puzzle and sees it through to its end. Creation makes the hint controller, the
 * bar and the vehicle, then turns the vehicle's layout into slots on its contour and a shuffled
 * column of parts. Each placed part closes the gap in the column; the last one starts a short
 * pause, after which the bar closes and the vehicle is lowered. The game ends only in the callback
 * that the vehicle makes.
 */
#include "games/puzzles/town/controller.hpp"

#include <fmt/core.h>

#include <numeric>

#include "games/puzzles/town/layout.hpp"
#include "interface/bar/bar_state.hpp"

namespace wf::puzzles {
namespace {

constexpr double vehicle_depth = 1;
// Both are added to a row's depth.
constexpr double slot_depth = -45;
// This comes to -35: a row of depth 5 has its slot at -40, and -30 as the depth for a placed part.
constexpr double placed_depth = slot_depth + 10;

constexpr Vec2 desktop_banner{320, 60};
constexpr int admiring_frames = 15;

/// Twin parts can swap places, so both take the depth of the last of their slots.
double depth_of_kind(std::span<const LayoutRow> by_picture, int ind) {
  // The search runs from the back and its result is used unchecked, so ind must occur in
  // by_picture. fill_bar takes it from the same rows.
  return std::ranges::find(by_picture.rbegin(), by_picture.rend(), ind, &LayoutRow::ind)->depth;
}

}  // namespace

void TownPuzzle::on_create() {
  random().reseed();
  help_controller = create<TownPuzzleHints>(pos, depth);
  bar = create<PartsBar>(pos, depth, PartsBar::Entry::already_open);
  vehicle = create<LiftedVehicle>({}, vehicle_depth, get_transport(world()));
  std::vector<LayoutRow> by_picture = get_puzzle_pack(world(), vehicle->transport);
  // After this a row's index is also its picture's number, which both calls below rely on.
  std::ranges::reverse(by_picture);
  lay_out_slots(by_picture);
  fill_bar(by_picture);
}

Sprite TownPuzzle::picture(std::string_view kind, std::size_t number) const {
  return loadSprite(fmt::format("{}{}_{}.png", get_transport_puzzle(world(), vehicle->transport).path, kind, number));
}

void TownPuzzle::lay_out_slots(std::span<const LayoutRow> by_picture) {
  for (std::size_t number = 0; number < by_picture.size(); ++number) {
    const LayoutRow& row = by_picture[number];
    create<TownSlot>(vehicle->pos + row.offset, row.depth + slot_depth, row.ind, picture("part_place", number));
  }
}

void TownPuzzle::fill_bar(std::span<const LayoutRow> by_picture) {
  std::vector<std::size_t> order(by_picture.size());
  std::iota(order.begin(), order.end(), 0);
  // Shuffling the numbers instead of the rows keeps each part's picture with its kind.
  random().shuffle(order);
  Vec2 place = view().top_left() + PartsBar::first_place;
  for (const std::size_t number : order) {
    const int ind = by_picture[number].ind;
    create<TownPart>(place, 0, this, ind, picture("part", number), depth_of_kind(by_picture, ind) + placed_depth);
    place.y += bar_spacing();
  }
}

// The same spacing lays the column out and closes its gaps, so moved parts land on the places of
// their predecessors.
double TownPuzzle::bar_spacing() const { return PartsBar::spacing * screen().game_height / ref_height; }

void TownPuzzle::part_placed(BarPart& part) {
  help_controller->part_placed();
  for (TownPart& other : world().all<TownPart>()) {
    if (!other.busy && other.bar_place.y > part.bar_place.y) other.move_up(bar_spacing());
  }
  // Parts in hand or still in the bar hold this back only as long as they are not busy; the
  // finished picture then stands for 15 frames.
  if (std::ranges::all_of(world().all<TownPart>(), &TownPart::busy)) until_finish.start(admiring_frames);
}

void TownPuzzle::finish() {
  bar->bar_hide = true;
  close_and_block_bar(world());
  vehicle->lower({this, [this] { finish_town_game(world()); }});
}

void TownPuzzle::on_draw(Canvas& canvas) {
  // Developers see the corner that a banner would take.
  if (world().desktop()) canvas.fill(Rect::at(view().top_left(), desktop_banner), {colours::black, 0.5});
}

void TownPuzzle::on_room_end() { reset_bar_state(world(), &BarStates::puzzle_bar_state); }

}  // namespace wf::puzzles
