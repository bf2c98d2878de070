/*
 * Gives developers an overlay and a set of keys that outlast room changes. Key presses either
 * switch a flag, open a dialog or report at once, while on_draw_end reads the flags at the end of
 * each drawn frame and paints what they ask for. The list of watched sounds lives in the world's
 * WatchedSounds state, so other code can add to it; it is pruned while it is drawn and emptied
 * when a room ends.
 */
#include "app/dev/overlay.hpp"

#include "app/dev/menu.hpp"
#include "core/art/outlines.hpp"
#include "core/helpers/log.hpp"
#include "engine/world/kind.hpp"
#include "interface/dialogs/dialog.hpp"

namespace wf {
namespace {

constexpr double overlay_depth = -200;
constexpr Vec2 menu_button_place{512, 60};

constexpr Rect coordinates_box{4, 4, 172, 92};
constexpr Vec2 coordinates_text{9, 9};
constexpr Vec2 first_sound_name{50, 50};
constexpr double sound_name_step = 30;

}  // namespace

void obj_dev_functions::on_create() {
  // Without this the object would go with the room that made it, and the keys would stop working
  // at the first room change.
  persistent = true;
  depth = overlay_depth;
}

void obj_dev_functions::on_room_start() {
  // The button's default arguments already name the developer's menu as its goal, so only a place
  // is given.
  if (world().in_room(rm_parental)) create<obj_btn_dev>(menu_button_place);
}

void obj_dev_functions::on_key(Key key) {
  if (key == Key::end) showCoords = !showCoords;
  if (key == Key::alt) open_dialog(world(), DialogKind::start_lang);
  if (key == Key::f2) {
    const GraphicsCounts counts = world().graphics().counts();
    sd(world(), fmt::format("{} instances, {} sprites, {} surfaces, {} sounds", world().count<Instance>(),
                            counts.sprites, counts.surfaces, world().mixer().stream_count()));
  }
  if (key == Key::mouse_right && world().key_held(Key::control) && world().key_held(Key::shift)) {
    name_what_is_under_the_pointer();
  }
}

void obj_dev_functions::name_what_is_under_the_pointer() {
  std::string kinds = "Under the pointer:";
  // Everything whose box holds the pointer is named, not just the frontmost instance. With nothing
  // there, the toast shows the heading alone.
  for (const Instance& instance : world().all<Instance>()) {
    if (instance.box_contains(world().touch_pos(0))) kinds += fmt::format(" {}", kind_name(instance));
  }
  world().platform().device.toast(kinds);
}

void obj_dev_functions::on_draw_end(Canvas& canvas) {
  if (showCoords) draw_coordinates(canvas);
  if (world().state<WatchedSounds>().debug_sfx) draw_sound_names(canvas);
}

void obj_dev_functions::draw_coordinates(Canvas& canvas) const {
  const Vec2 pointer = world().touch_pos(0);
  canvas.fill(coordinates_box.moved(pointer), {colours::black, 0.4});
  canvas.outline(coordinates_box.moved(pointer), {colours::black});
  draw_text_outline_t(canvas, pointer + coordinates_text, fmt::format("x:{:.0f}#y:{:.0f}", pointer.x, pointer.y),
                      colours::white, colours::black, 0.6);
}

void obj_dev_functions::draw_sound_names(Canvas& canvas) const {
  auto& sounds = world().state<WatchedSounds>().sound_list;
  // Adding the camera's left edge keeps the list in place on screen when the view scrolls
  // sideways.
  Vec2 place = first_sound_name + Vec2{world().camera.left, 0};
  for (const auto& entry : sounds) {
    canvas.debug_text(entry.name, place);
    place.y += sound_name_step;
  }
  // Entries are pruned after the drawing, so a sound that has ended is still listed in this frame.
  // `sounds` refers to the shared state, which is how a const method can shorten the list.
  std::erase_if(sounds, [](const auto& entry) { return !entry.sound; });
}

}  // namespace wf
