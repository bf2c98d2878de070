/*
 * Lets a developer move the damage spots and log their places relative to the vehicle. Each spot
 * gets an invisible handle, which makes its spot the active one when pressed; the editor's arrow
 * keys then move that spot. Handle and spot are brought to the same place at the end of each step.
 */
#include "games/workshop/repair/dev/spot_editor.hpp"

#include "core/helpers/log.hpp"

namespace wf::workshop {
namespace {

constexpr std::pair<Key, Vec2> nudges[] = {
    {Key::left, {-1, 0}}, {Key::right, {1, 0}}, {Key::up, {0, -1}}, {Key::down, {0, 1}}};

/// Lies unseen on a spot, and moves it with the finger.
class SpotHandle final : public obj_drag {
 public:
  SpotHandle(Ref<SpotEditor> editor, Ref<obj_g5_damage> spot) : editor(std::move(editor)), spot(std::move(spot)) {}

 private:
  void on_create() override { mask = spot->mask; }
  void on_press() override {
    obj_drag::on_press();
    editor->active = spot;
  }
  void on_end_step() override {
    if (md) spot->pos = pos;
    // Without this a nudged spot would leave its handle behind, and the next drag would start from
    // the old place.
    pos = spot->pos;  // the arrow keys move the spot itself
  }
  void on_key(Key key) override {
    // The active spot is not asked for, so a digit changes the spot of every handle that receives
    // it.
    if (key == Key::digit_1) spot->set_sprite(spot->rust);
    if (key == Key::digit_2) spot->set_sprite(spot->polish);
    if (key == Key::digit_3) spot->set_sprite(spot->fresh);
    if (key == Key::digit_4) spot->set_sprite({});
  }

  Ref<SpotEditor> editor;
  Ref<obj_g5_damage> spot;
};

}  // namespace

void SpotEditor::on_create() {
  // Checked once, on creation. Without handles no spot becomes active, so the arrows do nothing,
  // but Enter still logs.
  if (!world().key_held(Key::escape)) return;
  for (obj_g5_damage& spot : world().all<obj_g5_damage>()) create<SpotHandle>(spot.pos, spot.depth, this, &spot);
}

void SpotEditor::on_key(Key key) {
  if (key == Key::enter && vehicle) log_places();
  for (const auto& [arrow, step] : nudges) {
    if (key == arrow && active) active->pos += step;
  }
}

void SpotEditor::log_places() {
  dlog(world(), fmt::format("case \"{}\":", get_transport_name(world(), vehicle->transport)));
  for (const obj_g5_damage& spot : world().all<obj_g5_damage>()) {
    // With the vehicle at (412, 288), a spot at (450.4, 300) is logged as 38,12.
    const Vec2 offset = spot.pos - vehicle->pos;
    dlog(world(), fmt::format("\t\tret[ri++]=array({},{});", round_to_int(offset.x), round_to_int(offset.y)));
  }
  dlog(world(), "break;");
}

}  // namespace wf::workshop
