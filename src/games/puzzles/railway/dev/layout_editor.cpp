/*
 * Lets the pieces of a running puzzle's contour be moved and given new depths, then writes the
 * result into the vehicle's rig file. A press picks a piece, which follows the pointer until the
 * release, and the arrow and digit keys act on that same piece. Edits go straight into the live
 * pieces, so the writing step gathers its rows from the world. The tints are set anew whenever the
 * choice or the view mode changes.
 */
#include "games/puzzles/railway/dev/layout_editor.hpp"

#include <fmt/format.h>

#include "core/art/outlines.hpp"
#include "core/helpers/log.hpp"
#include "games/puzzles/railway/controller.hpp"
#include "games/puzzles/railway/dev/rig_rows.hpp"

namespace wf::railway_puzzle {
namespace {

constexpr Colour chosen = Colour::hex(0xff4040);
constexpr int deepest = 7;

std::string rig_of(std::string_view machine) {
  return fmt::format("content/art/trains_game/stock/{}/vehicle.rig.json", machine);
}

}  // namespace

void LayoutEditor::on_create() {
  mt_global = true;
  show_pieces();
}

void LayoutEditor::on_global_press() {
  Ref<ContourPiece> hit;
  for (ContourPiece& piece : world().all<ContourPiece>()) {
    // Where pieces overlap, the one of least depth is taken: of two at -1 and -3, the one at -3.
    // On a tie the first one visited stays.
    if (piece.shape().contains(mt_mouse) && (!hit || piece.depth < hit->depth)) hit = &piece;
  }
  // A press beside the pieces leaves the earlier choice as it was, so the keys still act on it.
  if (!hit) return;
  select(hit);
  dragging = true;
  // Keeps the piece from jumping under the pointer: one at x 300 pressed at 290 gives 10, and a
  // pointer at 350 then puts it at 360.
  grab = hit->pos - mt_mouse;
}

void LayoutEditor::on_step() {
  if (dragging && selected) selected->pos = mt_mouse + grab;
}

void LayoutEditor::select(Ref<ContourPiece> piece) {
  selected = std::move(piece);
  show_pieces();
}

void LayoutEditor::show_pieces() {
  for (ContourPiece& piece : world().all<ContourPiece>()) {
    piece.tint = !show_full && selected == &piece ? chosen : colours::white;
  }
}

void LayoutEditor::on_key(Key key) {
  if (key == Key::control) {
    show_full = !show_full;
    return show_pieces();
  }
  if (key == Key::f7) {
    puzzle->vehicle->contour_shown = !puzzle->vehicle->contour_shown;
    return;
  }
  if (key == Key::enter) return write_rig();
  // The keys above work with no piece chosen; those below move or restack one and would follow a
  // null reference.
  if (!selected) return;
  switch (key) {
    case Key::left: selected->pos.x -= 1; break;
    case Key::right: selected->pos.x += 1; break;
    case Key::up: selected->pos.y -= 1; break;
    case Key::down: selected->pos.y += 1; break;
    default: {
      // Counts on the digit keys having consecutive values. Digit 3 gives depth -3, while 8, 9 and
      // unrelated keys fall outside the range and change nothing.
      const int digit = static_cast<int>(key) - static_cast<int>(Key::digit_0);
      if (digit >= 0 && digit <= deepest) selected->depth = -digit;
    }
  }
}

void LayoutEditor::on_draw_end(Canvas& canvas) {
  for (const ContourPiece& piece : world().all<ContourPiece>()) {
    if (show_full) canvas.draw(piece.sprite_full, piece.pos);
  }
  if (!show_full && selected) {
    draw_text_outline_t(canvas, selected->pos, fmt::format("depth: {:g}", selected->depth), chosen, colours::white);
  }
}

void LayoutEditor::write_rig() {
  WritableFolder* project = world().platform().project;
  if (!project) return sd(world(), "the layout cannot be written: the game was not started from its sources");
  std::vector<puzzles::LayoutRow> rows;
  const Vec2 origin = puzzle->vehicle->contour_centre();
  // Row i is matched with the rig's piece i, so the order of this walk matters. If a kind does not
  // match, the whole write is refused.
  for (const ContourPiece& piece : world().all<ContourPiece>()) {
    // Offsets count from the contour's centre, and the rig's depth is one more than the live one:
    // a piece at -3 is written as -2.
    rows.push_back({.ind = piece.ind, .offset = piece.pos - origin, .depth = piece.depth + 1});
  }
  const std::string path = rig_of(puzzle->machine_name);
  const auto text = project->read(path);
  if (!text) return sd(world(), fmt::format("{} could not be read, and nothing was written", path));
  // Gives either the whole new text or a fault, so the file is not touched until every row has
  // been accepted.
  const auto changed = with_piece_rows(*text, rows);
  if (const auto* fault = std::get_if<RigFault>(&changed)) {
    return sd(world(), fmt::format("{} was left as it was: {}", path, fault->why));
  }
  const WriteResult written = project->write(path, std::get<std::string>(changed));
  if (!written) return sd(world(), fmt::format("{} could not be written: {}", path, written.error));
  std::vector<std::string> shown;
  for (const puzzles::LayoutRow& row : rows) {
    shown.push_back(fmt::format("[{}, {:g}, {:g}, {:g}]", row.ind, row.offset.x, row.offset.y, row.depth));
  }
  sd(world(), fmt::format("{}: {}", puzzle->machine_name, fmt::join(shown, ", ")));
}

}  // namespace wf::railway_puzzle
