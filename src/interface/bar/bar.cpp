/*
 * Lays out, slides and scrolls a strip of vehicles, and restarts the room with the one that is
 * picked. Creation places the controls, then the vehicles, and gathers them with the bar itself in
 * sliding_parts, which slide() moves as one. The BarState belongs to the caller and carries the
 * open flag and the first vehicle's x over to the next bar. A tap runs from the catcher to tap(),
 * then through the vehicle's own press to bar_on_element_pressed().
 */
#include "interface/bar/bar.hpp"

#include "core/progress/town.hpp"

namespace wf {
namespace {

// A smaller depth lies further forward: the arrows stand in front of the swipe catcher, which
// itself covers the strip.
constexpr double strip_depth = -17000;
constexpr double handle_depth = -17500;
constexpr double catcher_depth = -18500;
constexpr double arrow_depth = -19000;
constexpr double arrow_inset = 50;
constexpr double slide_distance = 200;
constexpr double slide_seconds = 0.5;
constexpr double fade_out_seconds = 0.1;
constexpr Paint strip_paint{colours::black, 0.5};

bool something_dragged(World& world) { return std::ranges::any_of(world.all<mtObj>(), &mtObj::md); }

}  // namespace

Ref<obj_bar> create_bar(World& world, obj_bar::Elements elements, BarState& state, const BarLayout& layout) {
  return world.create<obj_bar>({}, strip_depth, layout, std::move(elements), state);
}

Rect obj_bar::open_area() const {
  const Rect all = view();
  return {all.left + layout.offset_left, all.bottom - layout.height, all.right - layout.offset_right, all.bottom};
}

// With the default layout and an open area 1000 wide from x 0, the gap is 2 * 0.2 * 1000 / 2 = 200
// and an element gets (1000 - 3 * 200) / 2 = 200. The slot centres are then 300 and 700. For two
// slots the ratio must stay below 1/3, or no width is left for the elements.
double obj_bar::gap() const { return 2 * layout.gap_ratio * open_area().width() / layout.visible_elements_number; }

double obj_bar::element_width() const {
  const int slots = layout.visible_elements_number;
  return (open_area().width() - (slots + 1) * gap()) / slots;
}

double obj_bar::bar_get_first_visible_point() const { return open_area().left + gap() + element_width() / 2; }

double obj_bar::bar_get_last_visible_point() const {
  const int filled = std::min(layout.visible_elements_number, static_cast<int>(elements.size()));
  return bar_get_first_visible_point() + slot_step() * (filled - 1);
}

// Compares whole pixels, both ends included. With no elements the last point falls one step before
// the first, so nothing is inside.
bool obj_bar::in_window(double x) const {
  const int pixel = floor_to_int(x);
  return pixel >= floor_to_int(bar_get_first_visible_point()) && pixel <= floor_to_int(bar_get_last_visible_point());
}

void obj_bar::on_create() {
  std::erase_if(elements, [](const auto& element) { return !element; });
  pos = {0, state.is_open ? 0 : layout.height};
  place_controls();
  place_elements();
  // Comes last because slide() needs sliding_parts filled. A bar that starts closed ignores it.
  if (room_flow().room_pre == world().room().id) bar_close();  // the child has just picked a vehicle from it
}

void obj_bar::place_controls() {
  const Rect area = open_area().moved(pos);
  const auto arrow = [&](double x, std::string_view picture, void (obj_bar::*scroll_one)()) {
    return create<obj_scroll_btn>({x, area.centre().y}, arrow_depth, builtin(picture), Callback{this, scroll_one});
  };
  swipe_obj = create<obj_bar_swipe>(area.top_left(), catcher_depth, this);
  sliding_parts = {
      this,
      swipe_obj,
      create<obj_activation_bar_btn>({area.centre().x, area.top}, handle_depth, area.width(),
                                     Callback{this, &obj_bar::bar_state_change}),
      arrow(area.left + arrow_inset, "spr_left_triangle", &obj_bar::bar_scroll_left),
      arrow(area.right - arrow_inset, "spr_right_triangle", &obj_bar::bar_scroll_right),
  };
}

void obj_bar::place_elements() {
  // Set only when nothing is remembered, so a scrolled strip comes back at the same place.
  if (!state.element_start_pos) state.element_start_pos = bar_get_first_visible_point();
  Vec2 place{*state.element_start_pos, open_area().centre().y + pos.y};
  for (const auto& element : elements) {
    element->bar = this;
    element->pos = place;
    if (!in_window(place.x)) element->alpha = 0;
    if (element->sprite().width() > 0) element->scale = both(element_width() / element->sprite().width());
    sliding_parts.emplace_back(element);
    place.x += slot_step();
  }
}

void obj_bar::on_step() {
  // Asked in every step, so a close that a running tween refused is tried again while the drag
  // lasts.
  if (state.is_open && something_dragged(world())) bar_close();
}

void obj_bar::on_draw(Canvas& canvas) {
  Rect strip = open_area();
  // The easing overshoots, so y can pass the height for a moment; the limit keeps the strip from
  // turning inside out.
  strip.top = std::min(strip.top + pos.y, strip.bottom);
  canvas.fill(strip, strip_paint);
}

void obj_bar::bar_open() {
  if (std::exchange(state.is_open, true)) return;
  slide(-slide_distance);
}

void obj_bar::bar_close() {
  if (!state.is_open || world().exists<obj_tweener>()) return;
  state.is_open = false;
  slide(slide_distance);
}

void obj_bar::bar_state_change() {
  if (block || world().exists<obj_tweener>() || something_dragged(world())) return;
  state.is_open ? bar_close() : bar_open();
}

void obj_bar::slide(double by) {
  for (const auto& part : sliding_parts) {
    // The check passes over parts that are gone, such as the catcher that tap() destroys just
    // before closing.
    if (part) part->tween_y(part->pos.y, part->pos.y + by, slide_seconds, easeOutBack);
  }
}

bool obj_bar::bar_is_busy() const {
  return std::ranges::any_of(elements, [](const auto& element) { return element->is_busy; });
}

void obj_bar::scroll(int direction) {
  if (elements.empty() || bar_is_busy()) return;
  // Scrolling stops once the outermost element on the incoming side is in view. With slots at 300
  // and 700 and elements at 300, 700 and 1100, one scroll to the right moves them to -100, 300 and
  // 700; a second finds the last at 700 and does nothing.
  const auto& last_to_come = direction > 0 ? elements.front() : elements.back();
  if (in_window(last_to_come->pos.x)) return;
  for (const auto& element : elements) scroll_element(*element, direction);
}

// An element that stays in view, or stays out of it, glides. One that leaves fades out where it
// stands and jumps afterwards; one that enters jumps at once and fades in at its new place.
void obj_bar::scroll_element(obj_bar_element& element, int direction) {
  const double from = element.pos.x;
  const double to = from + direction * slot_step();
  const Callback arrive{&element, [this, &element, to] {
                          element.pos.x = to;
                          end_scroll_step(element);
                        }};
  // Must come before the branches, since an entering element calls arrive() at once and that
  // clears the flag.
  element.is_busy = true;
  if (in_window(from) == in_window(to)) {
    element.tween_x(from, to, slide_seconds, easeOutBack, arrive);
  } else if (in_window(from)) {
    element.tween_alpha(1, 0, fade_out_seconds, easeLinear, arrive);
  } else {
    element.tween_alpha(0, 1, slide_seconds);
    arrive();
  }
}

void obj_bar::end_scroll_step(obj_bar_element& element) {
  element.is_busy = false;
  // Each arrival saves the front element's x, which may still be on its way; the front element's
  // own arrival leaves the final value.
  state.element_start_pos = elements.front()->pos.x;
}

void obj_bar::tap(Vec2 point) {
  const auto nearest =
      std::ranges::min_element(elements, {}, [point](const auto& element) { return distance(element->pos, point); });
  // The nearest element counts only if the tap is within half its width sideways; height is not
  // checked here. An empty strip yields end().
  if (nearest == elements.end() || std::abs((*nearest)->pos.x - point.x) >= element_width() / 2) return;
  swipe_obj.destroy();
  bar_close();
  (*nearest)->send_press();
}

void obj_bar::bar_on_element_pressed(obj_bar_element& element) {
  if (!at_least(element.alpha, 1)) return;
  auto& order = world().state<VehicleOrder>().available_transport;
  const auto previous = std::ranges::find(order, get_transport(world()));
  const auto chosen = std::ranges::find(order, element.type);
  // The old vehicle takes the chosen one's place in the order: from A, B, C with A in use, picking
  // C gives C, B, A. If either is not listed, the order stays as it is.
  if (previous != order.end() && chosen != order.end()) std::iter_swap(previous, chosen);

  TownVisit& visit = world().state<TownVisit>();
  visit.current_machine = element.type;
  visit.enter_mode = EnterMode::car_change;
  std::erase(elements, &element);
  element.destroy();
  ss_stop(world());
  room_goto_ext(world().room().id);
}

}  // namespace wf
