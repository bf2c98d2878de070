/*
 * Runs a railway puzzle from the empty depot to the vehicle's departure. Creation makes the bar,
 * the depot and the vehicle, then a contour piece and a bar part for each layout row; the pieces
 * come after the vehicle because they are placed around its contour's centre. The parts report
 * back when they are taken, released, returned or placed, and each placement closes the gap in the
 * bar. When no part is left, finish() clears the contour, and the vehicle starts once no driver is
 * still boarding.
 */
#include "games/puzzles/railway/controller.hpp"

#include <fmt/format.h>

#include "campaigns/railway/router.hpp"
#include "campaigns/railway/scenery.hpp"
#include "campaigns/railway/voices.hpp"
#include "campaigns/railway/walking_driver.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"
#include "games/puzzles/railway/dev/layout_editor.hpp"
#include "games/puzzles/railway/driver.hpp"
#include "games/puzzles/railway/layout.hpp"
#include "games/puzzles/railway/release_watch.hpp"
#include "services/ads/banner_rules.hpp"

namespace wf::railway_puzzle {
namespace {

constexpr double vehicle_depth = 50;
constexpr double piece_depth = -1;  // added to a row's depth
constexpr int driver_look_again = 2;

constexpr int first_stage_first = 2;
/// Where the part that must not come first goes instead.
constexpr std::size_t instead_of_first = 3;

/// The first stage wants a certain part first in the bar, and a vehicle may want one of its parts never first: its
/// rig's `"games": {"puzzle": {"not_first": KIND}}`.
void fix_bar_order(std::vector<int>& order, const VehicleEntry& machine, const TrainsData& record) {
  // front() below needs at least one part.
  if (order.empty()) return;
  const auto not_first = machine.number("puzzle.not_first");
  // The swap needs four parts or more: with 5 as the kind not wanted first, 5, 1, 2, 7 becomes 7,
  // 1, 2, 5.
  if (not_first && order.front() == *not_first && order.size() > instead_of_first) {
    std::swap(order[0], order[instead_of_first]);
  }
  // This comes after the swap above, so the first stage's wish has the last word: 7, 1, 2, 5
  // becomes 2, 1, 7, 5. Without a part of kind 2 the order stays.
  if (record.curr_building == 0 && record.curr_stage == 0 && order.front() != first_stage_first) {
    const auto later = std::ranges::find(order.begin() + 1, order.end(), first_stage_first);
    if (later != order.end()) std::iter_swap(order.begin(), later);
  }
}

}  // namespace

void VehiclePuzzle::on_create() {
  start_game_ad = switches().ad;
  // Has to precede fill_bar(), which adds this padding above the first part.
  if (get_banner_pos(world()) == BannerPos::none) bar_item_padding_top = 0;
  bar = create<PartsBar>(pos, depth, PartsBar::Entry::already_open, PartsBar::Look{bar_width, false});
  create<ReleaseWatch>({}, depth, Callback{this, &VehiclePuzzle::rearm_hints});
  decide_tutor();

  background = create<Depot>(Depot::place, Depot::background_depth);
  machine_name = get_lvl_transp(world());
  background->show_boards = get_bg_doski_bool(world(), machine_name);
  layout_rows = get_puzzle_pack_trains(world(), machine_name);
  vehicle = create<PuzzleVehicle>(Depot::place, vehicle_depth, machine_name);
  // Read before the pieces are laid out, because lay_out_pieces() gives them another mask for the
  // editor.
  edit = world().key_held(Key::shift);

  lay_out_pieces();
  fill_bar();
  if (edit) create<LayoutEditor>({}, depth, this);

  // Voices still about from the last room were silenced as it ended; their end actions must not run here.
  for (obj_snd& player : world().all<obj_snd>()) {
    if (player.voice) player.destroy();
  }
  start_voice.start(1);
  if (!tutor_mode) idle_hint.start(seconds(afk_time_help));
  pzl_time_spent = time_spent_create(world(), "level_1_assembling");

  // A vehicle that has no parts to put in is ready at once.
  if (layout_rows.empty()) finish();
}

void VehiclePuzzle::lay_out_pieces() {
  const VehicleEntry& pictures = vehicle->vehicle();
  const Vec2 origin = vehicle->contour_centre();
  for (const puzzles::LayoutRow& row : layout_rows) {
    const auto piece =
        create<ContourPiece>(origin + row.offset, row.depth + piece_depth, row.ind,
                             loadSprite(slot_picture(pictures, row.ind), fmt::format("spr_el_countur_{}", row.ind)),
                             loadSprite(piece_picture(pictures, row.ind), fmt::format("spr_el_{}", row.ind)));
    // For the editor, the shape of the full picture takes the press instead of the outline's.
    if (edit) piece->mask = Mask::of(piece->sprite_full);
  }
}

void VehiclePuzzle::fill_bar() {
  std::vector<int> order;
  std::ranges::transform(layout_rows, std::back_inserter(order), &puzzles::LayoutRow::ind);
  random().shuffle(order);
  const VehicleEntry& pictures = vehicle->vehicle();
  fix_bar_order(order, pictures, world().state<TrainsData>());
  // The middle of the first slot; each next part stands one slot height lower, an order that
  // part_placed() relies on to find the parts below a gap.
  Vec2 place = view().top_left() + Vec2{bar_width / 2, bar_item_slot_height / 2 + bar_item_padding_top};
  for (const int ind : order) {
    create<VehiclePart>(place, 0, this, ind, loadSprite(piece_picture(pictures, ind), fmt::format("spr_el_{}", ind)),
                        start_game_ad);
    place.y += bar_item_slot_height;
  }
}

// All parts are made inactive while one is out; part_returned() or part_placed() makes them active
// again, whereas a release only rearms the hints.
void VehiclePuzzle::part_taken(BarPart& /*part*/) { set_parts_active(world(), false); }

void VehiclePuzzle::part_released(BarPart& /*part*/) { rearm_hints(); }

void VehiclePuzzle::part_returned(BarPart& /*part*/) { set_parts_active(world(), true); }

void VehiclePuzzle::part_placed(BarPart& part) {
  set_parts_active(world(), true);
  for (VehiclePart& other : world().all<VehiclePart>()) {
    // The placed part still exists here and must be passed over. Parts above it keep their place,
    // and those below rise by one slot.
    if (&other == &part || other.bar_place.y <= part.bar_place.y) continue;
    other.move_up(bar_item_slot_height);
  }
  // Asked only after the moves have been started, as before them there would be no motion to find.
  if (any_part_moving(world())) set_parts_active(world(), false);
  // Must come before the check for remaining parts, or the last part would still be found and the
  // puzzle would not finish.
  part.destroy();

  ++event_user_runs;
  tutor_after_placement();
  if (!world().exists<VehiclePart>() && !finish_game) finish();
}

void VehiclePuzzle::finish() {
  finish_game = true;
  vehicle->contour_shown = false;
  voice_inspiration(world());
  world().destroy_all<ContourPiece>();
  bar->bar_hide = true;
  // Started with or without a driver, since the vehicle's start hangs on this timer.
  until_driver_gone.start(1);
  if (get_pzl_vodila(world(), machine_name, vehicle->pos)) {
    driver_walks();
    // With walking switched off, any boarding driver is removed at once, so wait_for_driver() has
    // nobody to wait for.
    if (!switches().walking_driver) world().destroy_all<BoardingDriver>();
  }
}

void VehiclePuzzle::driver_walks() {
  if (const auto driver = get_pzl_vodila(world(), machine_name, vehicle->pos)) vodila_create(world(), *driver);
}

void VehiclePuzzle::wait_for_driver() {
  // Looks again at short intervals until the driver is gone, and only then lets the vehicle start.
  if (world().exists<BoardingDriver>()) return until_driver_gone.start(driver_look_again);
  start_vehicle();
}

void VehiclePuzzle::start_vehicle() {
  pzl_time_spent.destroy();
  // The next game is asked for in the vehicle's callback, not here, so the vehicle decides when
  // the room is left.
  vehicle->start({this, [this] { next_game_trains(world()); }});
  world().state<TrainsData>().set_json();
}

void VehiclePuzzle::on_key(Key key) {
  // D sends the driver walking without finishing the puzzle.
  if (key == Key::d) driver_walks();
}

}  // namespace wf::railway_puzzle
