#include "games/workshop/welding/dev/editor.hpp"

#include <fmt/format.h>

#include "campaigns/railway/router.hpp"
#include "core/helpers/log.hpp"
#include "core/vehicles/catalogue.hpp"

namespace wf::welding {
namespace {

constexpr Vec2 stage_place{512, 288};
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

void obj_w_dev_point::on_create() {
  mask = handle_mask();
  mt_enable = false;
  const DamageVariant& crack = editor->rows.damage[static_cast<std::size_t>(variant)];
  const Vec2 bank = crack.edges[static_cast<std::size_t>(2 * p + 1)];
  joy = create<obj_w_dev_joy>(pos + (bank - pos) * obj_w_dev_joy::reach, depth - 1, editor, this);
}

void obj_w_dev_point::on_press() {
  if (!editor->takes(variant)) return;
  obj_drag::on_press();
  drag_start = pos;
}

void obj_w_dev_point::on_release() {
  if (!md) return;
  obj_drag::on_release();
  // The banks keep their width about the point's new place.
  joy->pos += pos - drag_start;
  editor->moved(variant, p, pos);
  joy->store();
}

void obj_w_dev_joy::on_create() {
  mask = handle_mask();
  mt_enable = false;
}

void obj_w_dev_joy::on_release() {
  if (!md) return;
  obj_drag::on_release();
  store();
}

void obj_w_dev_joy::store() const {
  editor->set_banks(point->variant, point->p, point->pos, (pos - point->pos) / reach);
}

void obj_w_dev::on_create() {
  crack_picture = loadSprite("trains_game/welding/spr_cracks/spr_crack1.png", "crack_spr_0tr");
  bead_picture = loadSprite("trains_game/welding/drop/drop_1.png", "kapla_spr_0_tr");
  for (const VehicleEntry& entry : world().state<RailwayVehicles>().entries())
    if (!entry.name.empty() && !entry.skeleton.empty()) trans_list.push_back(entry.name);
  // The vehicle edited last in this run, else the room's own.
  const auto last = world().state<LastEdited>().index;
  const auto own = std::ranges::find(trans_list, railway_vehicle(world()));
  highlight(last && *last < trans_list.size() ? *last
            : own != trans_list.end()         ? static_cast<std::size_t>(own - trans_list.begin())
                                              : 0);
}

void obj_w_dev::highlight(std::size_t index) {
  if (trans_list.empty()) return;
  ind_selected = index;
  vehicle.destroy();
  vehicle = create<obj_w_trans>(stage_place, 0, trans_list[index]);
}

void obj_w_dev::on_key(Key key) {
  const std::size_t count = trans_list.size();
  if (!selected && count > 0) {
    if (key == Key::right) highlight((ind_selected + 1) % count);
    if (key == Key::left) highlight((ind_selected + count - 1) % count);
    if (key == Key::enter) load();
  }
  if (key >= Key::digit_1 && key <= Key::digit_6) select(static_cast<int>(key) - static_cast<int>(Key::digit_1));
  if (key == Key::c) give_colour();
  if (key == Key::g) next_combination();
  if (key == Key::s && selected) save();
}

void obj_w_dev::load() {
  const WeldingTables& tables = world().state<WeldingTables>();
  rows.key = trans_list[ind_selected];
  world().state<LastEdited>().index = ind_selected;
  rows.damage = tables.damage(rows.key);
  rows.paint =
      tables.paint(rows.key).value_or(PaintRow{unpainted, unpainted, unpainted, unpainted, unpainted, unpainted});
  for (int v = 0; v < variants; ++v)
    for (int p = 0; p < 4; ++p)
      points[static_cast<std::size_t>(v)][static_cast<std::size_t>(p)] = create<obj_w_dev_point>(
          rows.damage[static_cast<std::size_t>(v)].seam[static_cast<std::size_t>(p)], -11, this, v, p);
  selected = true;
  if (!tables.paint(rows.key))
    say(fmt::format("{} has no paint yet: give each crack a colour before saving", rows.key));
}

void obj_w_dev::select(int variant) {
  dm_selected = dm_selected == variant ? -1 : variant;
  // Only the crack that is shown can be changed: the points and handles of the others take no presses.
  for (int v = 0; v < variants; ++v)
    for (const auto& point : points[static_cast<std::size_t>(v)]) {
      if (!point) continue;
      point->mt_enable = point->joy->mt_enable = takes(v);
      point->depth = takes(v) ? -11 : 11;
      point->joy->depth = takes(v) ? -12 : 12;
    }
}

bool obj_w_dev::offered(const PaintEntry& entry) const {
  return std::ranges::count(color_combination(entry.combination), entry.colour) == 1;
}

void obj_w_dev::give_colour() {
  const Colour colour = dev_colors[dev_color_selected];
  dev_color_selected = (dev_color_selected + 1) % dev_colors.size();
  if (dm_selected < 0) return;
  PaintEntry& entry = rows.paint[static_cast<std::size_t>(dm_selected)];
  if (!offered({colour, entry.combination}))
    return say(fmt::format("crack {}: combination {} offers no bulb of that colour; G gives it other colours",
                           dm_selected + 1, entry.combination));
  entry.colour = colour;
}

void obj_w_dev::next_combination() {
  if (dm_selected < 0) return;
  PaintEntry& entry = rows.paint[static_cast<std::size_t>(dm_selected)];
  entry.combination = (entry.combination + 1) % combinations;
  if (!offered(entry))
    say(fmt::format("crack {}: combination {} offers no bulb of its colour; it cannot be saved so", dm_selected + 1,
                    entry.combination));
}

void obj_w_dev::set_banks(int variant, int p, Vec2 seam_point, Vec2 half_width) {
  auto& edges = rows.damage[static_cast<std::size_t>(variant)].edges;
  edges[static_cast<std::size_t>(2 * p)] = seam_point - half_width;
  edges[static_cast<std::size_t>(2 * p + 1)] = seam_point + half_width;
}

void obj_w_dev::moved(int variant, int p, Vec2 to) {
  rows.damage[static_cast<std::size_t>(variant)].seam[static_cast<std::size_t>(p)] = to;
}

void obj_w_dev::save() {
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
  say(fmt::format("{} saved in all three tables", rows.key));
}

void obj_w_dev::say(std::string text) {
  sd(world(), text);
  message = std::move(text);
  said_at = world().frame();
}

void obj_w_dev::draw_crack(Canvas& canvas, int variant) const {
  const auto v = static_cast<std::size_t>(variant);
  const DamageVariant& crack = rows.damage[v];
  const PaintEntry& entry = rows.paint[v];
  const auto offer = color_combination(entry.combination);
  for (std::size_t i = 0; i < offer.size(); ++i)
    canvas.fill_circle({50 + 50.0 * static_cast<double>(i), 100}, 10, {offer[i]});
  for (const auto& quad : crack_quads(crack)) canvas.fill_fan(quad, {entry.colour});
  Random random(static_cast<std::uint64_t>(variant) + 1);
  for (const CrackPiece& piece : crack_pieces(crack, crack_picture.size().x, random)) {
    const auto within_side =
        canvas.shader("shd_rectCutOutSmooth", {{"v_rect", Rect{piece.left, 0, piece.right, 600}}, {"f_border", 1.0}});
    canvas.draw(crack_picture, piece.at, {.scale = both(piece_scale), .angle = piece.angle});
  }
  if (world().key_held(preview_key)) {
    Random beads(static_cast<std::uint64_t>(variant) + 1);
    for (const Bead& bead : weld_beads(crack, beads))
      canvas.draw(bead_picture, bead.at, {.scale = both(bead.scale), .angle = bead.angle});
  }
  if (!takes(variant)) return;
  for (const auto& point : points[v]) {
    canvas.fill_circle(point->pos, 5, point_paint);
    if (point->md) continue;
    canvas.fill_circle(point->joy->pos, 5, handle_paint);
    canvas.line(point->pos, point->joy->pos, red);
  }
  if (!offered(entry)) canvas.debug_text("no bulb is of this colour", {180, 92}, red, 16);
}

void obj_w_dev::on_draw(Canvas& canvas) {
  if (!selected) {
    canvas.debug_text("SEL: " + (trans_list.empty() ? std::string() : trans_list[ind_selected]), {440, 50}, red, 20);
    return;
  }
  for (int v = 0; v < variants; ++v)
    if (dm_selected < 0 || takes(v)) draw_crack(canvas, v);
}

void obj_w_dev::on_draw_end(Canvas& canvas) {
  const double bottom = world().camera.bottom - 50;
  if (world().frame() - said_at < message_frames && !message.empty())
    canvas.debug_text(message, {world().camera.left + 20, 140}, red, 18);
  if (!selected) return canvas.debug_text("ENTER - Load", {450, bottom}, red, 20);
  if (!world().key_held(Key::control)) return canvas.debug_text("LCtrl - Help", {450, bottom}, red, 20);
  canvas.fill(world().camera, {colours::black, 1});
  constexpr std::array<std::string_view, 5> help{"1-6 Выбор повреждения", "ПКМ по облачку изменение цвета повреждения",
                                                 "W Предпросмотр завареного", "C-смена цвета трещины", "S Сохранить"};
  for (std::size_t i = 0; i < help.size(); ++i)
    canvas.debug_text(help[i], {world().camera.left + 60, 180 + 45.0 * static_cast<double>(i)}, {colours::white}, 28);
}

}  // namespace wf::welding
