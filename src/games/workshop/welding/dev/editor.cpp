/*
 * Edits `rows`, a working copy of one vehicle's table rows: a vehicle is picked, its rows are
 * loaded, and then they are changed and saved. Letting go of a seam point or a width handle writes
 * its new place into `rows` through the editor, and `draw_crack` builds the picture from `rows`
 * again in each frame. The colour keys work on the crack that is shown. Nothing goes to the
 * project folder before `save`, which first checks the paint of every crack.
 */
#include "games/workshop/welding/dev/editor.hpp"

#include <fmt/format.h>

#include "campaigns/railway/router.hpp"
#include "core/helpers/log.hpp"
#include "core/vehicles/catalogue.hpp"
#include "games/workshop/welding/crack.hpp"

namespace wf::welding {
namespace {

constexpr double handle_radius = 10;
constexpr Paint red{Colour{255, 0, 0}};
constexpr Paint point_paint{Colour{255, 0, 0}, 0.5};
constexpr Paint handle_paint{Colour{0, 128, 0}, 0.5};
constexpr int message_frames = 150;
/// Alt would open the developer's dialogs.
constexpr Key preview_key = Key::w;

/// The vehicle that the editor showed last, for the next editor of the run.
struct LastEdited {
  std::optional<std::size_t> index;
};

Mask handle_mask() { return Mask::ellipse(Rect::around({}, both(2 * handle_radius))); }

}  // namespace

void SeamPoint::on_create() {
  mask = handle_mask();
  mt_enable = false;
  const DamageVariant& crack = editor->rows.damage[static_cast<std::size_t>(variant)];
  // Only the second bank of the pair sets the handle: 6 px from the point, it puts the handle 30
  // px out. `set_banks` lays the first bank as its mirror image, so a stored pair that is not
  // centred on the point becomes so at the first store.
  const Vec2 bank = crack.edges[static_cast<std::size_t>(2 * index + 1)];
  handle = create<WidthHandle>(pos + (bank - pos) * WidthHandle::reach, depth - 1, editor, this);
}

void SeamPoint::on_press() {
  if (!editor->takes(variant)) return;
  obj_drag::on_press();
  // Kept so that the release can shift the handle exactly as far as the point went.
  drag_start = pos;
}

void SeamPoint::on_release() {
  if (!md) return;
  obj_drag::on_release();
  // The banks keep their width about the point's new place.
  handle->pos += pos - drag_start;
  editor->moved(variant, index, pos);
  // This measures from the point to the handle, so the handle must have been shifted already.
  // Otherwise a drag of 40 px would change the half width by 40 / 5 = 8 px.
  handle->store();
}

void WidthHandle::on_create() {
  mask = handle_mask();
  mt_enable = false;
}

void WidthHandle::on_release() {
  if (!md) return;
  obj_drag::on_release();
  store();
}

void WidthHandle::store() const {
  // The reverse of the placing in `SeamPoint::on_create`: a handle 30 px from its point stores
  // banks 6 px to either side, a crack 12 px wide.
  editor->set_banks(point->variant, point->index, point->pos, (pos - point->pos) / reach);
}

void TableEditor::on_create() {
  crack_picture = loadSprite("trains_game/welding/spr_cracks/spr_crack1.png", "crack_spr_0tr");
  bead_picture = loadSprite("trains_game/welding/drop/drop_1.png", "kapla_spr_0_tr");
  for (const VehicleEntry& entry : world().state<RailwayVehicles>().entries())
    if (!entry.name.empty() && !entry.skeleton.empty()) vehicle_keys.push_back(entry.name);
  // The vehicle edited last in this run, else the room's own.
  const auto last = world().state<LastEdited>().index;
  const auto own = std::ranges::find(vehicle_keys, railway_vehicle(world()));
  // A remembered index past the end of the list is passed over. If the room's vehicle is not
  // listed either, the first one is taken, and `highlight` does nothing when the list is empty.
  highlight(last && *last < vehicle_keys.size() ? *last
            : own != vehicle_keys.end()         ? static_cast<std::size_t>(own - vehicle_keys.begin())
                                                : 0);
}

void TableEditor::highlight(std::size_t index) {
  if (vehicle_keys.empty()) return;
  highlighted = index;
  vehicle.destroy();
  vehicle = create<WeldedVehicle>(WeldedVehicle::place, 0, vehicle_keys[index]);
}

void TableEditor::on_key(Key key) {
  const std::size_t count = vehicle_keys.size();
  // Once loaded, the choice is frozen, so `load` runs once and `highlighted` stays the vehicle
  // that `rows` belongs to. The test of `count` also keeps the remainders below from dividing by
  // zero.
  if (!loaded && count > 0) {
    if (key == Key::right) highlight((highlighted + 1) % count);
    // Adding `count` first keeps the unsigned index from falling below zero: with 5 vehicles, left
    // from 0 gives (0 + 5 - 1) % 5 = 4.
    if (key == Key::left) highlight((highlighted + count - 1) % count);
    if (key == Key::enter) load();
  }
  // Relies on the digit keys having consecutive values; key 3 gives variant 2.
  if (key >= Key::digit_1 && key <= Key::digit_6) select(static_cast<int>(key) - static_cast<int>(Key::digit_1));
  if (key == Key::c) give_colour();
  if (key == Key::g) next_combination();
  if (key == Key::s && loaded) save();
}

void TableEditor::load() {
  const WeldingTables& tables = world().state<WeldingTables>();
  rows.key = vehicle_keys[highlighted];
  world().state<LastEdited>().index = highlighted;
  rows.damage = tables.damage(rows.key);
  rows.paint =
      tables.paint(rows.key).value_or(PaintRow{unpainted, unpainted, unpainted, unpainted, unpainted, unpainted});
  // `rows.damage` must be filled by now, because each point reads its bank from it while it is
  // being created.
  for (int v = 0; v < variants; ++v)
    for (int p = 0; p < 4; ++p)
      points[static_cast<std::size_t>(v)][static_cast<std::size_t>(p)] = create<SeamPoint>(
          rows.damage[static_cast<std::size_t>(v)].seam[static_cast<std::size_t>(p)], -11, this, v, p);
  loaded = true;
  if (!tables.paint(rows.key))
    say(fmt::format("{} has no paint yet: give each crack a colour before saving", rows.key));
}

void TableEditor::select(int variant) {
  // The same digit pressed again gives -1, which `on_draw` takes to mean all six cracks, with none
  // of them open to dragging.
  shown_variant = shown_variant == variant ? -1 : variant;
  // Only the crack that is shown can be changed: the points and handles of the others take no presses.
  for (int v = 0; v < variants; ++v)
    for (const auto& point : points[static_cast<std::size_t>(v)]) {
      // Digits are taken before a vehicle is loaded too, when there are no points yet.
      if (!point) continue;
      point->mt_enable = point->handle->mt_enable = takes(v);
      point->depth = takes(v) ? -11 : 11;
      point->handle->depth = takes(v) ? -12 : 12;
    }
}

bool TableEditor::offered(const PaintEntry& entry) const {
  // Exactly one bulb must have the colour; a colour that is offered twice is refused like one that
  // is missing.
  return std::ranges::count(color_combination(entry.combination), entry.colour) == 1;
}

void TableEditor::give_colour() {
  const Colour colour = colour_order[next_colour];
  // Moves on before the checks, so a colour that is refused now is passed over at the next press
  // instead of blocking the key.
  next_colour = (next_colour + 1) % colour_order.size();
  if (shown_variant < 0) return;
  PaintEntry& entry = rows.paint[static_cast<std::size_t>(shown_variant)];
  if (!offered({colour, entry.combination}))
    return say(fmt::format("crack {}: combination {} offers no bulb of that colour; G gives it other colours",
                           shown_variant + 1, entry.combination));
  entry.colour = colour;
}

void TableEditor::next_combination() {
  if (shown_variant < 0) return;
  PaintEntry& entry = rows.paint[static_cast<std::size_t>(shown_variant)];
  // Kept even if it lacks the crack's colour, unlike a refused colour in `give_colour`; otherwise
  // G could not step past such a combination. `save` holds it back.
  entry.combination = (entry.combination + 1) % combinations;
  if (!offered(entry))
    say(fmt::format("crack {}: combination {} offers no bulb of its colour; it cannot be saved so", shown_variant + 1,
                    entry.combination));
}

void TableEditor::set_banks(int variant, int point, Vec2 seam_point, Vec2 half_width) {
  auto& edges = rows.damage[static_cast<std::size_t>(variant)].edges;
  // Point 2 owns edges 4 and 5. With the point at (100, 50) and a half width of (0, 6) they become
  // (100, 44) and (100, 56).
  edges[static_cast<std::size_t>(2 * point)] = seam_point - half_width;
  edges[static_cast<std::size_t>(2 * point + 1)] = seam_point + half_width;
}

void TableEditor::moved(int variant, int point, Vec2 to) {
  rows.damage[static_cast<std::size_t>(variant)].seam[static_cast<std::size_t>(point)] = to;
}

void TableEditor::save() {
  // All the cracks are checked before anything is written, so one that fails holds back the whole
  // vehicle.
  for (int v = 0; v < variants; ++v)
    if (!offered(rows.paint[static_cast<std::size_t>(v)]))
      return say(
          fmt::format("nothing was saved: no bulb of crack {}'s combination has its colour, so it could not be "
                      "won",
                      v + 1));
  WritableFolder* project = world().platform().project;
  if (!project) return say("nothing was saved: there is no project folder");
  if (const SaveResult saved = save_rows(*project, source_tables, rows); !saved) return say(saved.error);
  sd(world(), "save paths: " + seam_row_line(rows), "save texture points: " + crack_row_line(rows),
     "save colors: " + paint_row_line(rows));
  say(fmt::format("{} saved in all three tables of rows drawn by hand; the next bake plays them", rows.key));
}

void TableEditor::say(std::string text) {
  sd(world(), text);
  message = std::move(text);
  said_at = world().frame();
}

void TableEditor::draw_crack(Canvas& canvas, int variant) const {
  const auto v = static_cast<std::size_t>(variant);
  const DamageVariant& crack = rows.damage[v];
  const PaintEntry& entry = rows.paint[v];
  const auto offer = color_combination(entry.combination);
  for (std::size_t i = 0; i < offer.size(); ++i)
    canvas.fill_circle({50 + 50.0 * static_cast<double>(i), 100}, 10, {offer[i]});
  for (const auto& quad : crack_quads(crack)) canvas.fill_fan(quad, {entry.colour});
  // A fixed seed for each crack picks the same pieces in every frame; a running generator would
  // make the crack flicker.
  Random random(static_cast<std::uint64_t>(variant) + 1);
  for (const CrackPiece& piece : crack_pieces(crack, crack_picture.size().x, random)) {
    const auto within_side =
        canvas.shader("shd_rectCutOutSmooth", {{"v_rect", Rect{piece.left, 0, piece.right, 600}}, {"f_border", 1.0}});
    canvas.draw(crack_picture, piece.at, {.scale = both(piece_scale), .angle = piece.angle});
  }
  if (world().key_held(preview_key)) {
    // With a generator of their own, the beads do not change with the number of pieces drawn
    // above, which varies with the banks.
    Random beads(static_cast<std::uint64_t>(variant) + 1);
    for (const Bead& bead : weld_beads(crack, beads))
      canvas.draw(bead_picture, bead.at, {.scale = both(bead.scale), .angle = bead.angle});
  }
  if (!takes(variant)) return;
  for (const auto& point : points[v]) {
    canvas.fill_circle(point->pos, 5, point_paint);
    // The handle is shifted only when the point is let go, so during the drag it would still stand
    // at the old place.
    if (point->md) continue;
    canvas.fill_circle(point->handle->pos, 5, handle_paint);
    canvas.line(point->pos, point->handle->pos, red);
  }
  if (!offered(entry)) canvas.debug_text("no bulb is of this colour", {180, 92}, red, 16);
}

void TableEditor::on_draw(Canvas& canvas) {
  if (!loaded) {
    canvas.debug_text("SEL: " + (vehicle_keys.empty() ? std::string() : vehicle_keys[highlighted]), {440, 50}, red, 20);
    return;
  }
  for (int v = 0; v < variants; ++v)
    if (shown_variant < 0 || takes(v)) draw_crack(canvas, v);
}

void TableEditor::on_draw_end(Canvas& canvas) {
  const double bottom = world().camera.bottom - 50;
  // Comes before the early returns below, so that a message is seen with no vehicle loaded as
  // well.
  if (world().frame() - said_at < message_frames && !message.empty())
    canvas.debug_text(message, {world().camera.left + 20, 140}, red, 18);
  if (!loaded) return canvas.debug_text("ENTER - Load", {450, bottom}, red, 20);
  if (!world().key_held(Key::control)) return canvas.debug_text("LCtrl - Help", {450, bottom}, red, 20);
  canvas.fill(world().camera, {colours::black, 1});
  constexpr std::array<std::string_view, 5> help{"1-6 Выбор повреждения", "ПКМ по облачку изменение цвета повреждения",
                                                 "W Предпросмотр завареного", "C-смена цвета трещины", "S Сохранить"};
  for (std::size_t i = 0; i < help.size(); ++i)
    canvas.debug_text(help[i], {world().camera.left + 60, 180 + 45.0 * static_cast<double>(i)}, {colours::white}, 28);
}

}  // namespace wf::welding
