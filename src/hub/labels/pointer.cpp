/*
 * Gives a label an arrow that is pinned to the edge of the view in the label's direction, or
 * hidden. place_pointers reads the camera as it stands, has the arrows follow their labels, and
 * then spreads out those that crowd the left or right side. An arrow takes its colour, small
 * picture and target from its label, and destroys itself once the label is gone.
 */
#include "hub/labels/pointer.hpp"

#include "core/touch/screen_locker.hpp"
#include "hub/map/camera.hpp"
#include "hub/map/map_space.hpp"

namespace wf::hub {
namespace {

constexpr double first_depth = -10101;
constexpr double pointer_scale = 0.6;
constexpr double bounce_step = 0.15;
constexpr Vec2 label_middle{0, -50};
constexpr double icon_from_tip = 85;

// In halves of the view.
constexpr Vec2 in_sight{1.08, 1.1};
constexpr double edge = 0.95;

// The top corners of the screen belong to the grown-ups' button and the coin counter, and to the flag.
constexpr double left_corner_width = 310;
constexpr double right_corner_width = 130;
constexpr double corner_height = 100;
constexpr double elbow_room = 62;  // between two arrows on one side of the screen

Sprite held_by_its_tip(Sprite arrow) {
  arrow.set_origin({arrow.width(), arrow.height() / 2});
  return arrow;
}

/// Moves arrows that would cover one another apart, up and down their side of the screen, as little as will do.
void fan_out(std::vector<Instance*> arrows, double top, double bottom, double gap) {
  if (arrows.size() < 2) return;
  std::ranges::stable_sort(arrows, {}, [](const Instance* arrow) { return arrow->pos.y; });
  // Where the side is too short for full gaps they shrink: five arrows on 200 px with a gap of 62
  // get 200 / 4 = 50.
  gap = std::min(gap, (bottom - top) / static_cast<double>(arrows.size() - 1));

  // A run of arrows that stand exactly one gap apart, the first of them at first_y.
  struct Column {
    double first_y;
    int count;
  };
  std::vector<Column> columns;
  for (const Instance* arrow : arrows) {
    Column column{arrow->pos.y, 1};
    // A merged column can reach the one above it in turn, so merging goes on until there is room.
    while (!columns.empty() && columns.back().first_y + columns.back().count * gap > column.first_y) {
      const Column above = columns.back();
      columns.pop_back();
      const int count = above.count + column.count;
      // The weighted mean keeps the total movement small. With a gap of 62, arrows at 100 and 120
      // give lerp(100, 58, 1/2) = 79, so they end at 79 and 141, still centred on 110.
      const double middle = lerp(above.first_y, column.first_y - above.count * gap, 1.0 * column.count / count);
      column = {std::max(std::min(middle, bottom - (count - 1) * gap), top), count};
    }
    columns.push_back(column);
  }
  auto arrow = arrows.begin();
  for (const auto& [first_y, count] : columns) {
    for (int i = 0; i < count; ++i) (*arrow++)->pos.y = first_y + i * gap;
  }
}

}  // namespace

void add_pointer_to(Label& label) {
  World& world = label.world();
  // Each arrow that already exists lowers the depth by one, so arrows made one after another don't
  // share a depth.
  world.create<obj_main_menu_event_pointer>({}, first_depth - world.count<obj_main_menu_event_pointer>(), &label);
}

void place_pointers(World& world) {
  const Rect rim = Rect::around(world.camera.centre(), world.camera.size() * edge);
  std::vector<Instance*> on_the_left;
  std::vector<Instance*> on_the_right;
  for (auto& pointer : world.all<obj_main_menu_event_pointer>()) {
    pointer.follow_label();
    // follow_label destroys an arrow whose label is gone, so the parent has to be tested after
    // that call.
    if (!pointer.parent || !pointer.visible) continue;
    // Arrows on the top or bottom edge join neither list, unless they stand in a corner, and keep
    // their place.
    if (nearly(pointer.pos.x, rim.left)) on_the_left.push_back(&pointer);
    if (nearly(pointer.pos.x, rim.right)) on_the_right.push_back(&pointer);
  }
  const double zoom = menu_zoom_size(world);
  for (const auto& side : {on_the_left, on_the_right}) {
    fan_out(side, world.camera.top + (corner_height + elbow_room / 3) * zoom, rim.bottom - elbow_room / 2 * zoom,
            elbow_room * zoom);
  }
}

void obj_main_menu_event_pointer::on_create() {
  set_sprite(held_by_its_tip(load_icon(world(), "pointer_next_screen_0")));
  overlay = held_by_its_tip(load_icon(world(), "pointer_next_screen_1"));
  visible = false;
  set_in_reach(false);
}

void obj_main_menu_event_pointer::follow_label() {
  if (!parent) return destroy();
  const Rect& sight = world().camera;
  const Vec2 target = parent->pos + label_middle;
  visible =
      parent->visible && parent->spr_pointer && !Rect::around(sight.centre(), sight.size() * in_sight).contains(target);
  set_in_reach(visible);
  if (visible) stand_at_edge(target - sight.centre());
}

void obj_main_menu_event_pointer::stand_at_edge(Vec2 to_label) {
  const Rect& sight = world().camera;
  const Vec2 halves = to_label / (sight.size() / 2);
  // Scales the direction until its larger share of the half view is 0.95. In a view of 1000 by
  // 600, a label 1000 right and 150 down has halves of 2 and 0.5, so the arrow goes 475 right and
  // 71.25 down. The divisor is above 1, as this runs only for a label out of sight.
  pos = sight.centre() + to_label * (edge / std::max(std::abs(halves.x), std::abs(halves.y)));

  const double zoom = menu_zoom_size(world());
  if (pos.x < sight.left + left_corner_width * zoom || pos.x > sight.right - right_corner_width * zoom) {
    pos.y = std::max(pos.y, sight.top + corner_height * zoom);
  }
  angle = direction({}, to_label);
  scale = both(pointer_scale * zoom * squeeze());
}

void obj_main_menu_event_pointer::on_draw(Canvas& canvas) {
  if (!parent) return;
  canvas.draw(sprite(), pos, {.scale = scale, .angle = angle, .tint = parent->col});
  canvas.draw(overlay, pos, {.scale = scale, .angle = angle});
  // Set back from the tip along the arrow, but drawn without its angle, so the small picture stays
  // upright.
  canvas.draw(parent->spr_pointer, pos - polar(icon_from_tip * scale.x, angle), {.scale = scale});
}

bool obj_main_menu_event_pointer::takes_taps() const {
  return parent && visible && !world().exists<obj_screen_locker>();
}

void obj_main_menu_event_pointer::on_tap() {
  bounce("fx_button", bounce_step);
  // glide_to wants the view's top left corner, so half a view is taken off to centre the label's
  // foot.
  camera(world()).glide_to(parent->pos - world().camera.size() / 2);
}

}  // namespace wf::hub
