/*
 * Lets a developer drag dialog elements and write their places back to the layout tables. The
 * handle moves first, snaps to a neighbour or the middle, and then pulls its element along.
 */
#include "interface/dialogs/dev/layout_handle.hpp"

#include "interface/dialogs/contents.hpp"

namespace wf {
namespace {

constexpr double button_snap = 10;
constexpr double middle_snap = 15;
constexpr Colour editing_tint = Colour::hex(0x008000);
constexpr Paint guide{colours::red};

bool lined_up(double a, double b) { return std::abs(a - b) < button_snap; }

}  // namespace

void LayoutHandle::on_create() {
  pos = element->pos;
  // Layers are whole steps apart, so half a step puts the handle before its own element but behind
  // the next layer.
  depth = element->depth - 0.5;
  mask = Mask::box(element->box().moved(-pos));
  mt_enable = false;
}

void LayoutHandle::on_key(Key key) {
  if (key == Key::tab) {
    mt_enable = !mt_enable;
    md = false;
    if (holds_button()) element->tint = mt_enable ? editing_tint : colours::white;
  } else if (key == Key::home) {
    // Reverses the conversion made when the element was placed: room to stage, then back around
    // ref_centre.
    world().state<DialogLayout>().rewrite(row, ref_centre + stage.to_local(pos));
  }
}

void LayoutHandle::on_step() {
  if (!md) return;
  obj_drag::on_step();
  if (holds_button()) {
    snap_to_buttons();
  } else if (near_middle()) {
    pos.x = stage.pos.x;
  }
  element->pos = pos;
}

bool LayoutHandle::near_middle() const { return std::abs(pos.x - stage.pos.x) < middle_snap; }

void LayoutHandle::snap_to_buttons() {
  for (const obj_dlg_btn& other : world().all<obj_dlg_btn>()) {
    if (element == &other) continue;
    // Each axis snaps by itself when less than 10 away: y 204 beside a button at 200 becomes 200.
    if (lined_up(pos.y, other.pos.y)) pos.y = other.pos.y;
    if (lined_up(pos.x, other.pos.x)) pos.x = other.pos.x;
  }
}

void LayoutHandle::on_draw(Canvas& canvas) {
  if (!mt_enable) return;
  if (!holds_button()) {
    if (near_middle()) canvas.line({stage.pos.x, world().camera.top}, {stage.pos.x, world().camera.bottom}, guide);
  } else if (md) {
    for (const obj_dlg_btn& other : world().all<obj_dlg_btn>()) {
      if (lined_up(pos.x, other.pos.x) || lined_up(pos.y, other.pos.y)) canvas.line(pos, other.pos, guide);
    }
  }
}

}  // namespace wf
