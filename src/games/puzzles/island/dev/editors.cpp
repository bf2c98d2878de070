/*
 * Lets the dock puzzle be rearranged while the game runs and writes the result back into its
 * sources. With one boat each part gets a marker to drag, nudge and give a depth; with two, a
 * panel in the bar's place moves and scales the boats and shifts their lifts. The F key saves in
 * both: the file is read, rig_with_rows() or table_with_stage() makes the new text without
 * touching any file, and only a text without an error is written. Each way out of a save is
 * reported on the screen.
 */
#include "games/puzzles/island/dev/editors.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/art/outlines.hpp"
#include "core/helpers/log.hpp"
#include "games/puzzles/island/controller.hpp"
#include "games/puzzles/island/tables.hpp"
#include "games/puzzles/railway/dev/rig_rows.hpp"
#include "platform/files/parse_json.hpp"

namespace wf::island_puzzle {
namespace {

constexpr std::string_view boats_source = "content/art/island_game/boats/";
constexpr std::string_view rig_name = "boat.rig.json";
constexpr Colour chosen_tint = colours::red;
// A key's digit becomes the row's depth, and the puzzle draws the placed part at 10 less that, so
// 6 ends up furthest in front.
constexpr int deepest_value = 6;

constexpr double panel_alpha = 0.4;
constexpr double panel_depth = -1000;
constexpr double boat_rows = 150;
constexpr double knob_radius = 6;
constexpr double knob_reach = 7;
constexpr double least_scale = 0.4;
constexpr double scale_span = 0.4;
constexpr double lift_reach = 275;
constexpr double lift_gearing = 5;

/// The report of an editor's save: what was written, or why nothing was.
void report(World& world, std::string_view line) {
  sd(world, line);
  world.platform().device.toast(line);
}

int digit_of(Key key) { return static_cast<int>(key) - static_cast<int>(Key::digit_0); }

// The places of one boat's controls in the panel, the second boat's 150 below the first's. Drawing
// and pressing both ask here, so that a control is caught where it is seen. The areas stay apart:
// the scale knob is caught up to x 17 and the move square begins at 20; the square ends at y 130
// and the lift knob is caught from 133.
struct Controls {
  Vec2 corner;
  int boat;
  Rect move() const { return {corner.x + 20, corner.y + 20 + shift(), corner.x + 130, corner.y + 130 + shift()}; }
  // A scale of 0.6 is halfway from 0.4 to 0.8, so the first boat's knob stands 20 + 55 = 75 below
  // the corner. Scales outside the range put it at an end of its track.
  Vec2 scale_knob(double scale) const {
    return {corner.x + 10, corner.y + 20 + shift() + 110 * std::clamp((scale - least_scale) / scale_span, 0.0, 1.0)};
  }
  // A lift 70 to the left of its boat puts the knob at 75 - 14 = 61 from the corner; lift_at()
  // turns 61 back into -70.
  Vec2 lift_knob(double offset) const {
    return {std::clamp(corner.x + 75 + offset / lift_gearing, corner.x + 20, corner.x + 130), corner.y + 140 + shift()};
  }
  // Undoes scale_knob(): a pointer 75 below the corner gives 0.6 again. Both must change together.
  double scale_at(Vec2 pointer) const {
    return least_scale + scale_span * std::clamp((pointer.y - (corner.y + 20 + shift())) / 110, 0.0, 1.0);
  }
  double lift_at(Vec2 pointer) const {
    return std::clamp((pointer.x - (corner.x + 75)) * lift_gearing, -lift_reach, lift_reach);
  }
  double shift() const { return boat_rows * boat; }
};

std::string number_text(double value) {
  const double rounded = std::round(value * 100) / 100;
  return rounded == std::round(rounded) ? fmt::format("{:g}", rounded) : fmt::format("{:.2f}", rounded);
}

}  // namespace

// The single puzzle's places.

PartPlaceMarker::PartPlaceMarker(int ind, Sprite outline, Sprite part) : ind(ind), part(std::move(part)) {
  set_sprite(std::move(outline));
}

void PartPlaceMarker::choose(bool chosen_now) {
  chosen_ = chosen_now;
  tint = chosen_ ? chosen_tint : colours::white;
}

void PartPlaceMarker::on_press() {
  for (PartPlaceMarker& other : world().all<PartPlaceMarker>()) other.choose(&other == this);
  obj_drag::on_press();
}

void PartPlaceMarker::on_key(Key key) {
  if (!chosen_) return;
  switch (key) {
    case Key::left: pos.x -= 1; return;
    case Key::right: pos.x += 1; return;
    case Key::up: pos.y -= 1; return;
    case Key::down: pos.y += 1; return;
    default:
      if (const int digit = digit_of(key); digit >= 1 && digit <= deepest_value) set_depth_value(digit);
  }
}

void PartPlaceMarker::on_draw(Canvas& canvas) {
  draw_self(canvas);
  if (world().key_held(Key::control)) return canvas.draw(part, pos);
  draw_text_outline_t(canvas, pos, fmt::format("{}", depth_value()), colours::red, colours::white);
}

void SingleDockPuzzle::start_editor() {
  const Boat& boat = boats.front();
  for (const Entry& entry : el_ds) {
    const auto marker = create<SinglePlaceMarker>(
        entry.slot->pos, 0, entry.row.ind, entry.slot->sprite(),
        loadSprite(part_path(boat.key, entry.row.ind), fmt::format("spr_boat_part_{}", entry.row.ind)));
    // The editor knows whole depths only, so a fraction in the layout is cut off: 2.5 becomes 2.
    marker->set_depth_value(static_cast<int>(entry.row.depth));
    marker->choose(false);
  }
  create<SingleLayoutEditor>({}, 0, this);
}

void SingleLayoutEditor::on_key(Key key) {
  if (key == Key::f) save();
}

void SingleLayoutEditor::save() {
  WritableFolder* project = world().platform().project;
  if (!project) return report(world(), "the layout cannot be written: the game was not started from its sources");
  const auto& boat = puzzle->boats.front();
  std::vector<puzzles::LayoutRow> rows;
  for (const SinglePlaceMarker& marker : world().all<SinglePlaceMarker>()) {
    // Reverses slot_place(). A marker at (520, 290) on an outline centred at (500, 300) is saved
    // as (20, -10); nothing is divided by the scale, since the single puzzle leaves it at 1.
    rows.push_back({marker.ind, marker.pos - boat.contour_centre, double(marker.depth_value())});
  }
  const auto folders = project->list(boats_source);
  // The underscore keeps a name from matching a longer one that begins alike. The first match is
  // taken, with the folders in the order that list() gives.
  const auto folder =
      std::ranges::find_if(folders, [&](const std::string& name) { return name.starts_with(boat.name + "_"); });
  if (folder == folders.end()) return report(world(), fmt::format("no boat's drawing is named {}", boat.name));
  const std::string path = fmt::format("{}{}/{}", boats_source, *folder, rig_name);
  const auto text = project->read(path);
  if (!text) return report(world(), fmt::format("{} could not be read, and nothing was written", path));
  const RigRows changed = rig_with_rows(*text, puzzle->layout_suffix, rows);
  if (!changed.error.empty()) return report(world(), fmt::format("{} was left as it was: {}", path, changed.error));
  if (const WriteResult written = project->write(path, changed.text); !written) {
    return report(world(), fmt::format("{} could not be written: {}", path, written.error));
  }
  std::vector<std::string> shown;
  for (const auto& row : rows) {
    shown.push_back(fmt::format("[{}, {:g}, {:g}, {:g}]", row.ind, row.offset.x, row.offset.y, row.depth));
  }
  report(world(), fmt::format("save puzzle: {}{}: {}", boat.key, "", fmt::join(shown, ", ")));
}

// Works on text alone and reports a refusal in error, with an empty text. An empty suffix changes
// the pieces' list, _double the double puzzle's, and any other suffix is refused.
RigRows rig_with_rows(std::string_view rig, std::string_view suffix, const std::vector<puzzles::LayoutRow>& rows) {
  constexpr std::string_view own_list = "\"pieces\"";
  constexpr std::string_view double_list = "\"double\"";
  if (suffix.empty()) {
    const auto changed = railway_puzzle::with_piece_rows(rig, rows);
    if (const auto* fault = std::get_if<railway_puzzle::RigFault>(&changed)) return {{}, fault->why};
    return {std::get<std::string>(changed), {}};
  }
  if (suffix != "_double") return {{}, fmt::format("no rig holds a layout for the suffix {}", suffix)};
  // The double puzzle's list is the rig's "double": read as the pieces' list from there on, then named again.
  const std::size_t from = rig.find(double_list);
  if (from == std::string_view::npos) return {{}, "the rig has no double puzzle"};
  // For a rig that reads {"pieces": A, "double": B} the rest becomes "pieces": B}, so the same
  // function can replace B. The text before the double list is kept aside and put back in front at
  // the end.
  std::string rest = std::string(own_list) + std::string(rig.substr(from + double_list.size()));
  const auto changed = railway_puzzle::with_piece_rows(rest, rows);
  if (const auto* fault = std::get_if<railway_puzzle::RigFault>(&changed)) return {{}, fault->why};
  std::string text = std::get<std::string>(changed);
  // This counts on with_piece_rows() leaving the beginning of the text as it was.
  text.replace(0, own_list.size(), double_list);
  return {std::string(rig.substr(0, from)) + text, {}};
}

// The double puzzle's boats.

void DoubleDockPuzzle::start_editor() {
  // The panel takes the bar's place, so the bar is given no width and on_draw() leaves it out.
  x_bar = 0;
  create<DoubleLayoutPanel>(view().top_left(), panel_depth, this);
}

void DoubleLayoutPanel::on_create() { mask = Mask::box({0, 0, DockPuzzle::bar_width, view().height()}); }

void DoubleLayoutPanel::on_press() {
  pre_pos = mt_mouse;
  md = true;
  for (int boat = 0; boat < 2; ++boat) {
    const Controls controls{pos, boat};
    const auto& own = puzzle->boats.at(static_cast<std::size_t>(boat));
    if (controls.move().contains(mt_mouse)) move_obj = boat;
    if (sc_ch < 0 && distance(mt_mouse, controls.scale_knob(own.scale)) <= knob_reach) sc_ch = boat;
    if (sm_ch < 0 && distance(mt_mouse, controls.lift_knob(own.lift_pos.x - own.pos.x)) <= knob_reach) sm_ch = boat;
  }
}

void DoubleLayoutPanel::on_step() {
  for (auto& boat : puzzle->boats) {
    // The lift's sideways distance is taken before the boat moves, so that a dragged boat takes
    // its lift along: a boat at x 400 with its lift at 330 keeps the -70 when it goes to 420, and
    // the lift goes to 350.
    const double offset = boat.lift_pos.x - boat.pos.x;
    if (md && move_obj == (&boat - puzzle->boats.data())) boat.pos += mt_mouse - pre_pos;
    const int index = static_cast<int>(&boat - puzzle->boats.data());
    const Controls controls{pos, index};
    if (md && sc_ch == index) boat.scale = controls.scale_at(mt_mouse);
    const double lift = md && sm_ch == index ? controls.lift_at(mt_mouse) : offset;
    boat.lift_pos = boat.pos + Vec2{lift, boat.lift_pos.y - boat.pos.y};
    boat.boat->pos = boat.pos;
    boat.boat->scale = both(boat.scale);
    boat.lift->pos = boat.lift_pos;
    boat.lift->scale = both(boat.scale);
  }
  pre_pos = mt_mouse;
}

void DoubleLayoutPanel::on_release() {
  md = false;
  // -1 stands for no control; on_press() takes a knob only from that state, and on_step() compares
  // with the boats' indices 0 and 1.
  move_obj = sc_ch = sm_ch = -1;
}

void DoubleLayoutPanel::on_key(Key key) {
  if (key == Key::f) save();
}

void DoubleLayoutPanel::on_draw(Canvas& canvas) {
  canvas.fill({pos.x, pos.y, pos.x + DockPuzzle::bar_width, pos.y + view().height()}, {colours::black, panel_alpha});
  for (int boat = 0; boat < 2; ++boat) {
    const Controls controls{pos, boat};
    const auto& own = puzzle->boats.at(static_cast<std::size_t>(boat));
    const char letter = boat == 0 ? 'A' : 'B';
    canvas.fill(controls.move(), {Colour::hex(0x808080), 1});
    canvas.outline(controls.move(), {colours::white, 1}, 2);
    draw_text_outline_t(canvas, controls.move().centre(), fmt::format("{}#MOVE", letter), colours::white,
                        colours::black);
    canvas.line({pos.x + 10, pos.y + 20 + controls.shift()}, {pos.x + 10, pos.y + 130 + controls.shift()},
                {colours::white, 1}, 2);
    canvas.fill_circle(controls.scale_knob(own.scale), knob_radius, {colours::white, 1});
    canvas.line({pos.x + 20, pos.y + 140 + controls.shift()}, {pos.x + 130, pos.y + 140 + controls.shift()},
                {colours::white, 1}, 2);
    canvas.fill_circle(controls.lift_knob(own.lift_pos.x - own.pos.x), knob_radius, {colours::white, 1});
    draw_text_outline_t(canvas, own.pos - Vec2{0, 140 * own.scale},
                        fmt::format("{} {:.0f}, {:.0f} x{:.2f}", letter, own.pos.x, own.pos.y, own.scale),
                        colours::white, colours::black);
  }
  if (world().key_held(Key::shift)) draw_guides(canvas);
}

void DoubleLayoutPanel::draw_guides(Canvas& canvas) const {
  constexpr double ghost_alpha = 0.7;
  constexpr double ghost_below_lift = 170;
  constexpr double ghost_border = 5;
  constexpr double beyond = 50;
  constexpr Paint guide{colours::yellow, 1};
  constexpr double guide_width = 2;
  const Rect seen = view();
  for (const auto& own : puzzle->boats) {
    // Afloat, the boat lies lower than on its lift: what shows beneath the lift's deck is where it will swim.
    const Figure afloat(own.skeleton, "dock_swimout_1");
    // The rectangle begins 170 below the lift's place and runs 50 past the view at the sides and
    // the bottom, so that its soft border of 5 falls outside the view on those three sides.
    const auto window =
        canvas.shader("shd_rectCutOutSmooth", {{"v_rect", Rect{seen.left - beyond, own.lift_pos.y + ghost_below_lift,
                                                               seen.right + beyond, seen.bottom + beyond}},
                                               {"f_border", ghost_border}});
    canvas.draw(afloat, own.pos, {.scale = both(own.scale), .alpha = ghost_alpha});
  }
  // The room as the narrowest screen shows it, and the bar's edge there.
  const Vec2 room = world().room().size;
  canvas.outline({0, 0, room.x, room.y}, guide, guide_width);
  canvas.line({DockPuzzle::bar_width, 0}, {DockPuzzle::bar_width, room.y}, guide, guide_width);
}

void DoubleLayoutPanel::save() {
  WritableFolder* project = world().platform().project;
  if (!project) return report(world(), "the table cannot be written: the game was not started from its sources");
  const auto text = project->read(double_table_source);
  if (!text) return report(world(), fmt::format("{} could not be read, and nothing was written", double_table_source));
  std::array<std::array<double, 3>, 2> places{};
  std::array<double, 2> lifts{};
  for (std::size_t boat = 0; boat < 2; ++boat) {
    const auto& own = puzzle->boats.at(boat);
    places[boat] = {own.pos.x, own.pos.y, own.scale};
    // The lift is stored as its sideways distance from the boat, the form in which set_up_boats()
    // adds it to the boat's place.
    lifts[boat] = own.lift_pos.x - own.pos.x;
  }
  const std::string key = double_stage_key(world());
  const TableRows changed = table_with_stage(*text, key, places, lifts);
  if (!changed.error.empty()) {
    return report(world(), fmt::format("{} was left as it was: {}", double_table_source, changed.error));
  }
  if (const WriteResult written = project->write(double_table_source, changed.text); !written) {
    return report(world(), fmt::format("{} could not be written: {}", double_table_source, written.error));
  }
  dlog(world(), fmt::format("save double puzzle: \"{}\": [[{}, {}, {}], [{}, {}, {}]]", key, number_text(places[0][0]),
                            number_text(places[0][1]), number_text(places[0][2]), number_text(places[1][0]),
                            number_text(places[1][1]), number_text(places[1][2])));
  dlog(world(), fmt::format("save double puzzle lift smesch: \"{}\": [{}, {}]", key, number_text(lifts[0]),
                            number_text(lifts[1])));
  report(world(), "SAVED!");
}

// Sets one stage's rows and writes the whole table anew from the parsed values. Every number
// passes through number_text(), the other stages' too, so a 0.125 there becomes 0.13.
TableRows table_with_stage(std::string_view table, std::string_view key,
                           const std::array<std::array<double, 3>, 2>& boats, const std::array<double, 2>& lifts) {
  using Json = nlohmann::ordered_json;
  // The ordered type keeps the stages in the file's order; a new key goes to the end.
  Json parsed;
  try {
    parsed = parse_ordered_json(table);
    // at() throws when a section is missing, and the throw here brings a section of the wrong kind
    // to the same handler.
    if (!parsed.at("placements").is_object() || !parsed.at("lifts").is_object()) throw std::runtime_error("no tables");
  } catch (const std::exception&) {
    return {{}, "the table does not read as placements and lifts"};
  }
  const std::string own(key);
  parsed["placements"][own] = boats;
  parsed["lifts"][own] = lifts;
  const auto rows = [](const Json& section, auto&& row_text) {
    std::vector<std::string> lines;
    for (const auto& [name, value] : section.items())
      lines.push_back(fmt::format("    \"{}\": {}", name, row_text(value)));
    return fmt::format("{}", fmt::join(lines, ",\n"));
  };
  // A boat is x, y and scale in this order, and a stage comes out on one line, such as [[400, 300,
  // 0.50], [620, 280, 0.45]].
  const auto place_text = [](const Json& value) {
    std::vector<std::string> both_boats;
    for (const Json& boat : value) {
      both_boats.push_back(fmt::format("[{}, {}, {}]", number_text(boat.at(0).get<double>()),
                                       number_text(boat.at(1).get<double>()), number_text(boat.at(2).get<double>())));
    }
    return fmt::format("[{}]", fmt::join(both_boats, ", "));
  };
  const auto lift_text = [](const Json& value) {
    return fmt::format("[{}, {}]", number_text(value.at(0).get<double>()), number_text(value.at(1).get<double>()));
  };
  // Doubled braces print as single ones. Only these two sections are written, so a further one
  // would need its own lines here.
  return {fmt::format("{{\n  \"placements\": {{\n{}\n  }},\n  \"lifts\": {{\n{}\n  }}\n}}\n",
                      rows(parsed["placements"], place_text), rows(parsed["lifts"], lift_text)),
          {}};
}

}  // namespace wf::island_puzzle
