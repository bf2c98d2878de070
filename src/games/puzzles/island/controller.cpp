/*
 * Runs the dock puzzle from set-up to the move to the next game, for one boat or for two.
 * DockPuzzle::on_create has the subclass fill boats, then builds the bar's entries, parts and
 * slots, the lifts and the boats from that list. Placed parts are counted until finish() clears
 * the board and sinks the boats, and boat_out() then counts the boats that have left. Two timers
 * run the hints beside this: start_hints arms the first one, and hint shows a hand, whose end arms
 * it again, as does a released part.
 */
#include "games/puzzles/island/controller.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "campaigns/island/hint_hand.hpp"
#include "campaigns/island/router.hpp"
#include "campaigns/island/sprites.hpp"
#include "core/art/outlines.hpp"
#include "core/helpers/log.hpp"
#include "games/puzzles/island/dev/editors.hpp"
#include "games/puzzles/island/tables.hpp"
#include "services/ads/banner_rules.hpp"
#include "services/ads/mediation.hpp"

namespace wf::island_puzzle {
namespace {

constexpr double bar_part_depth = -23;
// A smaller depth lies further in front: rows of depth 1 to 6 come to 9 to 4, in front of the
// boats at 14 and 17.
constexpr double placed_depth_top = 10;  // less the row's depth
constexpr double bar_closing = 0.1;      // of the way, each frame
constexpr double hint_band_bottom = 100;
constexpr Vec2 banner_without_ads{500, 200};
constexpr double banner_margin = 5;

constexpr double first_hint_tutorial = 0.3;  // seconds
constexpr double first_hint = 3;
constexpr double next_hint_tutorial = 5;
constexpr double next_hint = 8;

constexpr std::string_view platform_down = "island_game/sound/game/gc_platform_down";

}  // namespace

// Rows hold their offsets at the boat's full size. With the outline's centre at (500, 300) and
// scale 0.5 an offset of (40, -20) gives (520, 290). The centre must have been measured before.
Vec2 DockPuzzle::slot_place(int boat, const puzzles::LayoutRow& row) const {
  const Boat& own = boats.at(static_cast<std::size_t>(boat));
  return own.contour_centre + row.offset * own.scale;
}

void DockPuzzle::measure(Boat& boat, Vec2 measured_at, double correction) {
  // The outline covers what the boat shows in its assembly pose, as big as the boat is shown.
  const Rect box = island_get_anim_tran_pos(boat.skeleton, measured_at);
  // Only the box's distance from measured_at counts, so the boat may be measured elsewhere than
  // where it stands. The outline's lower left corner is laid on the box's, and half the outline's
  // size leads from there to its centre. With pos and measured_at at (400, 300), a box with left
  // 300 and bottom 350, scale 0.5 and a 200 by 100 contour, x is 400 - 50 + 50 = 400 and y is 300
  // + 25 - 25 = 300.
  boat.contour_centre = boat.pos + (Vec2{box.left, box.bottom} - measured_at) * boat.scale +
                        Vec2{boat.contour.width(), -boat.contour.height()} * boat.scale / 2 + Vec2{0, correction};
}

// dev_mode and tutorial are set first, because set_up_boats() and fill_bar() depend on them, and
// fill_bar() must come before check_banner(), which reads the corners it collects.
void DockPuzzle::on_create() {
  dev_mode = world().key_held(Key::shift);
  tutorial = tutorial_due();
  tutor_placed = !tutorial;
  set_up_boats();
  start_hints.start(seconds(1));
  fill_bar();
  check_banner();
  set_up_scenery();
  for (std::size_t index = 0; index < boats.size(); ++index) {
    Boat& boat = boats[index];
    boat.lift = create<DockLift>(boat.lift_pos, boat.lift_depth);
    boat.lift->set_sprite(loadSprite(DockLift::skeleton, "spr_dock_lift"));
    boat.lift->scale = both(boat.scale);
    boat.lift->fade = lift_fade();
    boat.boat = create<DockBoat>(boat.pos, boat.depth, boat.skeleton, boat.name, boats.front().name,
                                 Callback{this, &DockPuzzle::boat_out});
    boat.boat->scale = both(boat.scale);
    boat.boat->always_drawn = dev_mode;
  }
  // Each boat's outline lies on its own lift's layer: the back one behind the middle pier and the front boat, as the
  // boat itself will stand, so that the two never run together into one shape.
  for (const Boat& boat : boats) {
    boat.lift->outlines.push_back({boat.contour, boat.contour_centre, boat.scale, boat.tint});
    if (dev_mode) boat.lift->outlines_shown = false;
  }
  if (dev_mode) start_editor();
  // With no rows there is no part whose placing could end the puzzle, so it ends here. This stays
  // last because finish() sinks the lifts and boats made above.
  if (el_ds.empty()) finish();
}

void DockPuzzle::fill_bar() {
  for (std::size_t boat = 0; boat < boats.size(); ++boat) {
    for (const puzzles::LayoutRow& row : boats[boat].rows) el_ds.push_back({static_cast<int>(boat), row, {}});
  }
  if (!dev_mode && !el_ds.empty()) {
    // The tutorial's part stays at the top of the bar.
    const auto rest = tutorial ? el_ds.begin() + 1 : el_ds.begin();
    random().shuffle(std::ranges::subrange(rest, el_ds.end()));
  }
  const bool two = boats.size() > 1;
  for (std::size_t index = 0; index < el_ds.size(); ++index) {
    Entry& entry = el_ds[index];
    const Boat& boat = boats[static_cast<std::size_t>(entry.boat)];
    const char letter = entry.boat == 0 ? 'A' : 'B';
    const std::string tag = two ? fmt::format("_{}", letter) : std::string();
    const Sprite picture =
        loadSprite(part_path(boat.key, entry.row.ind), fmt::format("spr_boat_part_{}{}", entry.row.ind, tag));
    const Sprite outline =
        loadSprite(slot_path(boat.key, entry.row.ind), fmt::format("spr_boat_cpart_{}{}", entry.row.ind, tag));
    const Vec2 bar_place = view().top_left() + Vec2{bar_x, bar_pitch * static_cast<double>(index + 1)};
    if (!dev_mode) {
      create<IslandPart>(bar_place, bar_part_depth, this, entry.boat, entry.row.ind, picture,
                         placed_depth_top - entry.row.depth, boat.scale);
    }
    // With two boats each slot lies on its own boat's outline, so that the front boat's outline hides the back
    // boat's slots where the two overlap, as the front boat will hide the back one.
    const double slot_depth = two ? boat.lift_depth - 0.5 : depth;
    // With lifts at 15 and 18 the slots come to 14.5 and 17.5, in front of their lift and its
    // outline but behind their own boat at 14 or 17.
    entry.slot = create<IslandSlot>(slot_place(entry.boat, entry.row), slot_depth,
                                    IslandPart::kind_of(entry.boat, entry.row.ind), outline, boat.scale);
    entry.slot->tint = boat.tint;
    entry.slot->shown = !dev_mode;
    if (banner_boat(entry.boat)) {
      // This is the part's upper left corner once it lies in its slot, the picture taken as
      // centred there. An 80 by 60 picture at scale 0.5 on a slot at (300, 120) gives (280, 105).
      check_banner_list.push_back(slot_place(entry.boat, entry.row) - picture.size() * boat.scale / 2);
    }
  }
}

void DockPuzzle::check_banner() {
  const Rect all = view();
  const bool ads_object = world().exists<mediation>();
  const Vec2 size = ads_object ? get_banner_size(world()) + Vec2{banner_margin, banner_margin} : banner_without_ads;
  const Rect banner{all.left, all.top, all.left + size.x, all.top + size.y};
  for (const Vec2 corner : check_banner_list) {
    if (corner.x < banner.left || corner.x > banner.right || corner.y < banner.top || corner.y > banner.bottom)
      continue;
    for (mediation& ads : world().all<mediation>()) ads.hide_banner();
    dlog(world(), "Auto check banner set FALSE!");
    island_disable_puzzle_banner(world());
    return;
  }
}

bool DockPuzzle::part_touched(BarPart& /*part*/) { return !finished; }

void DockPuzzle::part_taken(BarPart& /*part*/) {
  for (island_obj_hnd& hand : world().all<island_obj_hnd>()) hand.dismiss();
  hint.stop();
}

void DockPuzzle::part_released(BarPart& /*part*/) { rearm_hints(); }

void DockPuzzle::part_fits(BarPart& part) {
  auto& flying = static_cast<IslandPart&>(part);
  // A part can come here twice, since part_placed() calls this too. The flag lets the others move
  // up only once for each part.
  if (std::exchange(flying.others_moved_up, true)) return;
  for (IslandPart& other : world().all<IslandPart>()) {
    // Only parts lower in the bar move. With places at 166, 332 and 498, fitting the one at 332
    // sends the one at 498 up by 166 to 332.
    if (&other != &part && !other.busy && other.bar_place.y > part.bar_place.y) other.move_up(bar_pitch);
  }
}

void DockPuzzle::part_placed(BarPart& part) {
  part_fits(part);
  const auto& placed = static_cast<IslandPart&>(part);
  sd(world(), fmt::format("placed el{}", placed.picture_ind));
  // From here on hints pick at random and the hand no longer carries the part. tutorial itself
  // stays set until finish(), so the shorter waits go on.
  tutor_placed = true;
  if (++placed_cnt == static_cast<int>(el_ds.size())) finish();
}

void DockPuzzle::finish() {
  // Reached from the last placement, or from on_create() for an empty layout. The flag is set
  // before all else, so that a late rearm_hints() from a hand or a release does nothing.
  if (std::exchange(finished, true)) return;
  hint.stop();
  for (island_obj_hnd& hand : world().all<island_obj_hnd>()) hand.destroy();
  for (Boat& boat : boats) {
    boat.lift->sink();
    boat.boat->sink();
  }
  world().destroy_all<IslandPart>();
  world().destroy_all<IslandSlot>();
  sndPlay(platform_down);
  if (tutorial) {
    tutorial = false;
    island_complate_tutor(world(), own_tutorial());
  }
}

void DockPuzzle::boat_out() {
  if (++out_boat != static_cast<int>(boats.size())) return;
  dlog(world(), "finish_puzzle");
  island_next_game(world());
}

void DockPuzzle::on_step() {
  if (finished) x_bar -= x_bar * bar_closing;
}

void DockPuzzle::on_draw(Canvas& canvas) {
  const Rect all = view();
  if (x_bar > 0.5) canvas.fill({all.left, all.top, all.left + x_bar, all.bottom}, {colours::black, 0.5});
  if (!world().key_held(Key::shift) || finished) return;
  for (const Entry& entry : el_ds) {
    if (entry.slot && !entry.slot->filled) {
      draw_text_outline_t(canvas, entry.slot->pos, fmt::format("{}", entry.row.ind), colours::red, colours::white);
    }
  }
}

void DockPuzzle::on_key(Key key) {
  // In the editor the down key moves the chosen marker, so it must not skip the puzzle there.
  if (key == Key::down && !dev_mode) {
    dlog(world(), "finish_puzzle");
    return island_next_game(world());
  }
  if (key == Key::space) {
    tutor_placed = true;  // the hand moves alone
    if (const auto [part, target] = hint_choice(); part) show_hint_for(part, target, false, false);
  }
}

void DockPuzzle::arm_first_hint() {
  // A part released during the first second has already armed the timer with its own delay, which
  // is left alone.
  if (hint.running() || any_part_held(world())) return;
  hint.start(seconds(tutorial ? first_hint_tutorial : first_hint));
}

void DockPuzzle::rearm_hints() {
  if (finished || any_part_held(world())) return;
  hint.start(seconds(tutorial ? next_hint_tutorial : next_hint));
}

std::pair<Ref<IslandPart>, Vec2> DockPuzzle::hint_choice() {
  std::vector<Ref<IslandPart>> candidates;
  Ref<IslandPart> highest;
  const Rect all = view();
  for (IslandPart& part : world().all<IslandPart>()) {
    if (part.placed || part.busy) continue;
    // The highest is sought among all free parts, in view or not, while candidates holds only
    // those well inside the view. With a view from 0 to 768 the limit is 668, so bar places up to
    // 664 count and 830 does not.
    if (!highest || part.pos.y < highest->pos.y) highest = &part;
    if (part.pos.y >= all.top && part.pos.y <= all.bottom - hint_band_bottom) candidates.push_back(&part);
  }
  if (candidates.empty()) return {};
  Ref<IslandPart> chosen;
  if (!tutor_placed) {
    if (any_part_held(world())) return {};
    chosen = highest;
  } else {
    chosen = random().pick(candidates);
  }
  const Ref<PartSlot> slot = chosen->first_slot();
  if (!slot) return {};
  return {chosen, slot->pos};
}

void DockPuzzle::show_hint() {
  if (dev_mode) return;
  // When nothing can be shown no hand is made, so nothing arms the timer again until a part is
  // released.
  if (const auto [part, target] = hint_choice(); part) show_hint_for(part, target, !tutor_placed, true);
}

void DockPuzzle::show_hint_for(const Ref<IslandPart>& part, Vec2 target, bool carry, bool call_back) {
  const auto hand = create<island_obj_hnd>(part->pos);
  hand->type = island_obj_hnd::Type::drug;
  hand->end_point = target;
  if (call_back) hand->callback_ev = {this, &DockPuzzle::rearm_hints};
  if (!carry) return;
  hand->drug_obj = part;
  hand->start_path_ev = {part.get(), &Guided::guide_begin};
  hand->drop_ev = {part.get(), &Guided::guide_end};
}

// One boat.

bool SingleDockPuzzle::tutorial_due() {
  // Unlike the double puzzle's, this tutorial is also bound to the first stage, index 0.
  return island_get_tutor(world(), IslandTutorial::puzzle) && world().state<IslandPosition>().island_cur_stage == 0;
}

void SingleDockPuzzle::set_up_boats() {
  std::string key = boat_key(island_get_trans_name(world()));
  if (dev_mode && world().key_held(Key::control)) {
    // Only a boat's key and a suffix of small letters may name the folders that the editor reads and writes.
    auto& device = world().platform().device;
    const std::string first = boat_key(island_get_trans_name(world(), 0, 0));
    if (const auto name = device.prompt("boat name", first); name && valid_boat_key(*name)) key = *name;
    if (const auto suffix = device.prompt("scenar string", "_double"); suffix && valid_suffix(*suffix)) {
      layout_suffix = *suffix;
    }
  }
  constexpr Vec2 lift_from_boat{-70, 0};
  const VehicleEntry* own = island_boat_of_key(world(), key);
  Boat& boat = boats.emplace_back();
  boat.name = key;
  // The suffix picks another layout and outline of the same boat, while the skeleton is loaded by
  // the plain key.
  boat.key = key + layout_suffix;
  const Vec2 place = island_single_boat_place(world());
  boat.lift_pos = place + lift_from_boat;
  boat.pos = place + (own ? own->point("island.puzzle.shift").value_or(Vec2{}) : Vec2{});
  boat.skeleton = loadSprite(skeleton_path(key), "spr_boat_animation");
  boat.contour = loadSprite(contour_path(key, layout_suffix), "spr_boat_contour");
  measure(boat, boat.pos);
  boat.rows = island_get_puzzle_pack(world(), boat.key);
}

void SingleDockPuzzle::set_up_scenery() {
  constexpr double house_depth = 20;
  constexpr double back_depth = 21;
  constexpr Vec2 house_place{973, 288};
  island_create_obj_sprite(world(), "spr_dock_house", "island_game/dock/spr_bg_puzzle_workshop.png", house_place,
                           house_depth);
  island_create_scenery(world(), "spr_dock_back", "island_game/dock/bg_tech_back.json", dock_place, back_depth,
                        dock_back_every);
  island_create_obj_sprite(world(), "spr_dock_front", "island_game/dock/bg_tech_fg.json", dock_place, depth);
}

// Two boats.

bool DoubleDockPuzzle::tutorial_due() { return island_get_tutor(world(), IslandTutorial::double_puzzle); }

void DoubleDockPuzzle::set_up_boats() {
  const auto stage = double_puzzle_boats(world());
  // From front to back this gives boat 14, lift 15, the middle pier at 16, boat 17, lift 18. The
  // arrays hold two entries, so a stage may have no more than two boats.
  constexpr double depths[] = {14, 17};
  constexpr double lift_depths[] = {15, 18};
  constexpr Colour tints[] = {colours::white, Colour::hex(0xB4CAEA)};
  for (std::size_t index = 0; index < stage.size(); ++index) {
    const DoubleBoat& own = stage[index];
    const std::string tag = index == 0 ? "" : "_2";
    // The reference holds only for this turn, since the next emplace_back() may move the vector.
    Boat& boat = boats.emplace_back();
    boat.name = own.name;
    boat.key = own.name + own.suffix;
    boat.pos = own.pos;
    boat.scale = own.scale;
    boat.lift_pos = own.pos + Vec2{own.lift_offset, 0};
    boat.depth = depths[index];
    boat.lift_depth = lift_depths[index];
    boat.tint = tints[index];
    boat.skeleton = loadSprite(skeleton_path(own.name), "spr_boat_animation" + tag);
    boat.contour = loadSprite(contour_path(own.name, own.suffix), "spr_boat_contour" + tag);
    measure(boat, dock_place);
    boat.rows = island_get_puzzle_pack(world(), boat.key);
  }
}

void DoubleDockPuzzle::set_up_scenery() {
  struct Scenery {
    std::string_view name, path;
    Vec2 at;
    double depth;
  };
  // clang-format off
  static constexpr Scenery piers[] = {
      {"spr_dock_pier_1", "island_game/double_pzl/pazzle_station_back.json", {512, 253}, 16},
      {"spr_dock_pier_2", "island_game/double_pzl/pazzle_station_back.json", {512, 273}, 22},
      {"spr_bg_sea", "island_game/boats/background/phon_sky_maine_sd.png", {512, 273}, 23},
      {"spr_dock_pier_palmi", "island_game/boats/background/barrier_island_2.json", {873, 317}, 21}};
  // clang-format on
  constexpr double front_pier_lift = 44;
  constexpr double least_front_pier_y = 607;
  constexpr double palms_scale = 0.25;
  const Rect all = view();
  // The pier keeps 44 above the lower edge but never rises above 607: an edge at 768 gives 724,
  // one at 640 gives 607 instead of 596.
  island_create_obj_sprite(world(), "spr_dock_front", "island_game/double_pzl/frontpier.png",
                           {dock_place.x, std::max(least_front_pier_y, all.bottom - front_pier_lift)}, depth);
  std::vector<Ref<obj_empty>> made;
  for (const Scenery& piece : piers) {
    made.push_back(island_create_obj_sprite(world(), piece.name, piece.path, piece.at, piece.depth));
  }
  // These indices follow the order of piers: 0 is the middle pier and 3 the palms. A row added
  // before them shifts both.
  made[0]->figure.play("action_2");
  made[3]->scale = both(palms_scale);
}

}  // namespace wf::island_puzzle
