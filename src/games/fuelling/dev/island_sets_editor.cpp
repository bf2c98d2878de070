/*
 * Lets a developer flip the colour set of each island stage and write the whole table back into
 * its C++ source. Presses on cards change arr_combs, while saved_ keeps the table as it was loaded
 * or last written, so that the cards that differ can be outlined. A press may open a list, on_step
 * follows the pointer while it is held, and on_release applies the choice and shuts the list.
 * Saving builds the new source in memory and writes the file only if the row of every island was
 * found exactly once.
 */
#include "games/fuelling/dev/island_sets_editor.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <ranges>

#include "core/helpers/log.hpp"
#include "core/progress/island.hpp"
#include "core/vehicles/boats.hpp"
#include "games/fuelling/island/tanks.hpp"
#include "games/fuelling/island_fuel_sets.hpp"

namespace wf::fuelling {
namespace {

constexpr double side = 100;
constexpr double half = side / 2;
constexpr double depth_in_front = -1001;  // in front of the pause button, which the open window covers
constexpr double from_right = 100;
constexpr double middle_y = 288;
constexpr std::array tap_counts{2, 3, 4, 5};
constexpr Vec2 first_card{20, 150};
constexpr double card_step = 120;
constexpr double title_y = 125;

constexpr Colour grey = Colour::hex(0x808080);
constexpr Colour light_grey = Colour::hex(0xc0c0c0);
constexpr Colour chosen = Colour::hex(0x40c040);
constexpr Colour unsaved = Colour::hex(0xff0000);

// The text that marks an island's row, such as "constexpr int sets_3[] = {" for island 3; the
// doubled brace is fmt's escape for a single one.
std::string row_start(int island) { return fmt::format("constexpr int sets_{}[] = {{", island); }

// Asks the game's own lookup for each stage instead of parsing the source, so the editor starts
// from what the running program uses. The result is indexed by island, then by stage.
IslandSets table_as_built(World& world) {
  IslandSets sets;
  for (int island = 0; island < island_cnt; ++island) {
    auto& stages = sets.emplace_back();
    for (int stage = 0; stage < island_size[static_cast<std::size_t>(island)]; ++stage) {
      stages.push_back(island_get_fuel_color_num(world, island, stage));
    }
  }
  return sets;
}

void label(Canvas& canvas, std::string_view text, const Rect& box, Colour colour = colours::black) {
  canvas.debug_text(text, box.top_left() + Vec2{6, 6}, {colour});
}

}  // namespace

// Splits at newlines and joins with them again, so the lines that are no rows, and a final
// newline, come back unchanged. A row has to stand on one line from its start to the closing "};":
// a trailing comment or a carriage return after it makes it count as absent. The sets 0, 1, 1 of
// island 2 become "constexpr int sets_2[] = {0, 1, 1};".
SetsSource with_island_sets(std::string_view source, const IslandSets& sets) {
  std::vector<std::string> lines;
  for (const auto line : std::views::split(source, '\n')) lines.emplace_back(line.begin(), line.end());
  for (int island = 0; island < std::ssize(sets); ++island) {
    const std::string start = row_start(island);
    const auto is_row = [&](const std::string& line) { return line.starts_with(start) && line.ends_with("};"); };
    const auto count = std::ranges::count_if(lines, is_row);
    // A missing or doubled row gives up without any text, so rows already replaced in the local
    // lines never reach the caller.
    if (count != 1) return {{}, fmt::format("{} rows of island {} where there should be one", count, island)};
    *std::ranges::find_if(lines, is_row) =
        fmt::format("{}{}}};", start, fmt::join(sets[static_cast<std::size_t>(island)], ", "));
  }
  return {fmt::format("{}", fmt::join(lines, "\n")), {}};
}

// The reference is empty unless Shift is held on a desktop, so the caller has to test it. The
// position passed here does not matter, since close() sets it during creation.
Ref<ColourSetsEditor> island_fuel_dev_for(World& world, int dev_tap_cnt) {
  if (!world.desktop() || !world.key_held(Key::shift)) return {};
  return world.create<ColourSetsEditor>({}, depth_in_front, dev_tap_cnt);
}

void ColourSetsEditor::on_create() {
  // A developer's tool: on a phone it would only be in the way.
  if (!world().desktop()) return destroy();
  depth = depth_in_front;
  // The clamp keeps the index inside arr_combs even when the player's position lies outside the
  // islands: -1 selects island 0.
  isl_selected = std::clamp(world().state<IslandPosition>().island_cur_island, 0, island_cnt - 1);
  // Both copies start equal, so no card is outlined until one is flipped.
  saved_ = arr_combs = table_as_built(world());
  close();
}

// Besides folding the window, this gives the object its first place and mask. In a view whose
// right edge is at 1024, the square spans 874 to 974.
void ColourSetsEditor::close() {
  wind = false;
  pos = {view().right - from_right, middle_y};
  mask = Mask::box({-half, -half, half, half});
}

// The mask is relative to pos, so the view is shifted back by its own centre. A view of 1024 by
// 576 from the origin gives a mask from -512, -288 to 512, 288.
void ColourSetsEditor::open() {
  wind = true;
  pos = view().centre();
  mask = Mask::box(view().moved(-pos));
}

Rect ColourSetsEditor::close_box() const { return {view().right - side, view().top, view().right, view().top + side}; }
Rect ColourSetsEditor::save_box() const { return close_box().moved({-side, 0}); }
Rect ColourSetsEditor::island_box() const { return Rect::at(view().top_left(), {side, side}); }

// Rows of half a square, stacked down from the middle of the closed square: 2 covers its lower
// half and 3 starts at its lower edge, 50 below pos.y. The count has to be one of tap_counts, as
// its index gives the row.
Rect ColourSetsEditor::tap_count_box(int count) const {
  const double top = pos.y + half * static_cast<double>(std::ranges::find(tap_counts, count) - tap_counts.begin());
  return {pos.x - half, top, pos.x + half, top + half};
}

// Fills columns downwards, beginning under the island button. A view 576 high holds 4 boxes a
// column, so island 5 is in the second column and second row, 100 to the right and 200 down. The
// minimum of 1 keeps a very low view from dividing by zero.
Rect ColourSetsEditor::island_choice_box(int island) const {
  const int per_column = std::max(1, floor_to_int((view().height() - side) / side));
  const Vec2 corner = view().top_left() + Vec2{side * (island / per_column), side * (1 + island % per_column)};
  return Rect::at(corner, {side, side});
}

// Walks from the first card, because the wrap depends on the width of the view. From 0 to 1024 the
// limit is 784: stages 0 to 6 stand at x 20 to 740, and stage 7, which would be at 860, starts the
// second row at 20, 270.
Rect ColourSetsEditor::card(int stage) const {
  Vec2 corner = view().top_left() + first_card;
  for (int before = 0; before < stage; ++before) {
    corner.x += card_step;
    if (corner.x >= view().right - 2 * card_step) corner = {view().left + first_card.x, corner.y + card_step};
  }
  return Rect::at(corner, {side, side});
}

// The number means a tap count or an island, depending on the list that is open; nothing when the
// pointer is outside its boxes.
std::optional<int> ColourSetsEditor::pointed_choice() const {
  if (drop_ == DropDown::tap_counts) {
    for (const int count : tap_counts) {
      if (tap_count_box(count).contains(pointer())) return count;
    }
  }
  if (drop_ == DropDown::islands) {
    for (int island = 0; island < island_cnt; ++island) {
      if (island_choice_box(island).contains(pointer())) return island;
    }
  }
  return {};
}

void ColourSetsEditor::on_step() {
  if (md && drop_ != DropDown::none) {
    // Sliding off the boxes keeps the last choice, so letting go beside the list still takes it.
    if (const auto pointed = pointed_choice()) drop_selected_ = pointed;
  }
}

void ColourSetsEditor::on_press() {
  md = true;
  // Without this, on_release could apply the choice of an earlier press.
  drop_selected_.reset();
  if (!wind) {
    if (mt_mouse.y < pos.y) {
      drop_ = DropDown::tap_counts;
    } else {
      open();
    }
    return;
  }
  // Closing leaves arr_combs alone, so unsaved flips are still there, outlined, when the window
  // opens again.
  if (close_box().contains(mt_mouse)) return close();
  if (save_box().contains(mt_mouse)) return save();
  if (island_box().contains(mt_mouse)) {
    drop_ = DropDown::islands;
    return;
  }
  auto& stages = arr_combs[static_cast<std::size_t>(isl_selected)];
  for (int stage = 0; stage < std::ssize(stages); ++stage) {
    // Flips the lowest bit: 0 becomes 1 and 1 becomes 0, shown on the card as 2 and 1.
    if (card(stage).contains(mt_mouse)) stages[static_cast<std::size_t>(stage)] ^= 1;
  }
}

void ColourSetsEditor::on_release() {
  if (!md) return;
  md = false;
  // With no box pointed at, the tap count falls to the first choice, 2, whereas the island list
  // leaves the selection as it is.
  if (drop_ == DropDown::tap_counts) dev_tap_cnt = drop_selected_.value_or(tap_counts.front());
  if (drop_ == DropDown::islands && drop_selected_) isl_selected = *drop_selected_;
  drop_ = DropDown::none;
}

// Each step that fails leaves through refuse, before saved_ is touched: the flipped cards stay
// outlined and the save can be tried again. The reason goes both to the window and to the debug
// output.
void ColourSetsEditor::save() {
  const auto refuse = [&](std::string why) {
    said = "Not saved: " + why;
    sd(world(), said);
  };
  WritableFolder* project = world().platform().project;
  if (!project) return refuse("the game was not started from its sources");
  const std::optional<std::string> source = project->read(island_sets_source);
  if (!source) return refuse(fmt::format("{} could not be read, and nothing was written", island_sets_source));
  const SetsSource changed = with_island_sets(*source, arr_combs);
  if (!changed.text) return refuse(fmt::format("{} was left as it was: {}", island_sets_source, changed.fault));
  const WriteResult written = project->write(island_sets_source, *changed.text);
  if (!written) return refuse(fmt::format("{} could not be written: {}", island_sets_source, written.error));
  saved_ = arr_combs;
  said = "Svaed!";
  std::vector<std::string> rows;
  for (const auto& stages : arr_combs) rows.push_back(fmt::format("{}", fmt::join(stages, ", ")));
  sd(world(), fmt::format("save island_get_fuel_color_num(): {}", fmt::join(rows, " / ")));
}

void ColourSetsEditor::on_draw_end(Canvas& canvas) {
  if (wind) {
    draw_open(canvas);
  } else {
    draw_closed(canvas);
  }
}

void ColourSetsEditor::draw_closed(Canvas& canvas) const {
  const Rect square = Rect::at(pos - Vec2{half, half}, {side, side});
  canvas.fill(square, {colours::white});
  canvas.outline(square, {colours::black});
  label(canvas, fmt::format("t_cnt: {}", dev_tap_cnt), square);
  label(canvas, "magic", square.moved({0, half}));
  if (drop_ != DropDown::tap_counts) return;
  for (const int count : tap_counts) {
    const Rect box = tap_count_box(count);
    canvas.fill(box, {drop_selected_ == count ? chosen : colours::white});
    canvas.outline(box, {colours::black});
    label(canvas, std::to_string(count), box);
  }
}

void ColourSetsEditor::draw_open(Canvas& canvas) const {
  canvas.fill(view(), {grey});
  for (const auto& [box, text] : {std::pair{close_box(), std::string("X")},
                                  {save_box(), std::string("Save")},
                                  {island_box(), fmt::format("bld {}", isl_selected)}}) {
    canvas.fill(box, {light_grey});
    canvas.outline(box, {colours::black});
    label(canvas, text, box);
  }
  if (!said.empty()) canvas.debug_text(said, Vec2{view().left + first_card.x, view().bottom - 40});
  const std::string title = fmt::format("island: {}", island_name[static_cast<std::size_t>(isl_selected)]);
  canvas.debug_text(title, {view().centre().x - 60, view().top + title_y});
  const int stages = static_cast<int>(arr_combs[static_cast<std::size_t>(isl_selected)].size());
  for (int stage = 0; stage < stages; ++stage) draw_card(canvas, stage);
  // Drawn last, because the list shares its place with the cards and has to lie over them.
  if (drop_ != DropDown::islands) return;
  for (int island = 0; island < island_cnt; ++island) {
    const Rect box = island_choice_box(island);
    canvas.fill(box, {drop_selected_ == island ? chosen : colours::white});
    canvas.outline(box, {colours::black});
    label(canvas, std::to_string(island), box);
  }
}

void ColourSetsEditor::draw_card(Canvas& canvas, int stage) const {
  const auto island = static_cast<std::size_t>(isl_selected);
  const auto at = static_cast<std::size_t>(stage);
  const int variant = arr_combs[island][at];
  const std::string boat = boat_key(island_get_trans_name(world(), isl_selected, stage));
  const IslandPosition& now = world().state<IslandPosition>();
  const bool current = isl_selected == now.island_cur_island && stage == now.island_cur_stage;
  // Only the card of the stage being played follows the colour chosen in the fuelling; the others
  // show their boat's own fuel.
  const bool live = current && dev_active_color.has_value();
  const Colour fuel = live ? *dev_active_color : island_get_bak_position(world(), boat).colour;

  const Rect box = card(stage);
  canvas.fill(box, {grey});
  canvas.outline(box, {colours::black});
  const std::string text =
      fmt::format("{}\"{}\" {}{}", box.contains(pointer()) ? "> " : "", boat, variant + 1, live ? " now" : "");
  label(canvas, text, box);
  canvas.fill_circle(box.top_left() + Vec2{box.width(), 0}, 10, {fuel});
  const std::optional<NozzleOrder> nozzles = island_get_fuel_color_nabor(fuel, variant);
  if (nozzles) {
    for (std::size_t row = 0; row < nozzles->size(); ++row) {
      // Three bars, top nozzle first, start 35, 55 and 75 below the card's top; the last ends at
      // 89, inside the 100 of the card.
      const double top = box.top + 35 + 20 * static_cast<double>(row);
      canvas.fill({box.left + 10, top, box.right - 10, top + 14}, {(*nozzles)[row]});
    }
  }
  // Compares with the saved table, so flipping a card twice removes its outline. Both tables need
  // the same shape for these indices to hold.
  if (variant != saved_[island][at]) canvas.outline(box.grown(2), {unsaved}, 3);
}

}  // namespace wf::fuelling
