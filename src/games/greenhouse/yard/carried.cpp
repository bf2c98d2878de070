/*
 * Carries an item from press to rest. A press lifts it to hand_depth and each step follows the
 * finger; a release that is no tap offers it to the toys under it, nearest first, and otherwise
 * lets it fall. Falls and glides share one tween, begin with stop_moving() and end in
 * on_end_save(), which saves place and depth. Touch is off in between, and it stays off while
 * `taken` is set.
 */
#include "games/greenhouse/yard/carried.hpp"

#include "games/greenhouse/dev/yard_aids.hpp"
#include "games/greenhouse/site/site_control.hpp"
#include "games/greenhouse/yard/landing.hpp"

namespace wf::greenhouse {
namespace {

constexpr double farthest_scale = 0.6;
constexpr double full_size_y = 288;
constexpr double let_go_depth = -10;
constexpr double fall_seconds_per_pixel = 0.01;  // at a bounce of 1
constexpr double shortest_fall = 0.1;
constexpr double longest_fall = 1;
constexpr double return_time = 0.5;
constexpr double pick_up_jiggle = 0.12;

}  // namespace

void obj_interactive_drag::on_create() {
  obj_interactive::on_create();
  depth = let_go_depth;
  if (!style.skin.empty()) figure.set_skin(style.skin);
}

void obj_interactive_drag::on_step() {
  // Higher up means farther away: scale 0.6 at y 0, 0.8 at 144 and full size from 288 down.
  scale = both(lerp(farthest_scale, 1, clamp01(pos.y / full_size_y)));
  if (md) process_dragging(true);
}

void obj_interactive_drag::on_room_end() {
  if (is(Trait::destroyable) && !world().room_kept) destroy();
}

// In the child's hand.

void obj_interactive_drag::on_press() {
  if (md) return;
  obj_interactive::on_press();
  // The base may refuse the press, so md has to be checked again before the item is lifted.
  if (!md) return;
  depth = hand_depth;
  site()->is_scroll = false;
  jiggle(pick_up_jiggle);
  if (!style.press_snd.empty()) snd(style.press_snd);
}

void obj_interactive_drag::on_release() {
  // Undoes hand_depth before the tap is handled, so a tapped item stays at its old depth. drop()
  // sets another one.
  if (md) depth = last_depth;
  obj_interactive::on_release();
  if (!is_click) drop();
}

void obj_interactive_drag::slip_from_hand() {
  if (!md) return;
  mt_devId_p.reset();
  on_release();
}

// An untouchable item never hears its finger lift.
void obj_interactive_drag::leave_hand() {
  md = false;
  mt_devId_p.reset();
  mt_enable = false;
}

void obj_interactive_drag::drop() {
  depth = let_go_depth;
  if (!check_interaction()) process_falling();
}

bool obj_interactive_drag::check_interaction() {
  auto targets = check_collision(pos);
  std::ranges::stable_sort(targets, {}, [this](const obj_interactive* toy) { return distance(toy->pos, pos); });
  // Stops at the first toy whose on_action() accepts. The tests before it matter, as that call may
  // already act on the item.
  return std::ranges::any_of(targets, [this](obj_interactive* target) {
    const auto* item = dynamic_cast<obj_interactive_drag*>(target);
    return !target->held() && !(item && item->taken) && target->catches(pos) && target->on_action(*this);
  });
}

// Falling and flying.

void obj_interactive_drag::make_way() {
  if (!taken) process_falling();
}

void obj_interactive_drag::process_falling() {
  const Landing landing = find_landing(*this);
  // Set before the fall, because on_end_save() records whatever depth the item has when it lands.
  depth = landing.depth;
  bounce_to(landing.y, {this, &obj_interactive_drag::on_bounce});
}

void obj_interactive_drag::on_bounce() {
  if (!style.bounce_snd.empty() && !gates_showing(world())) snd(style.bounce_snd);
}

void obj_interactive_drag::bounce_to(double y, Callback on_contact) {
  stop_moving();
  // With a bounce of 0.5, 100 pixels take 0.5 seconds; 300 would take 1.5 and are cut to 1.
  const double duration = std::abs(y - pos.y) * style.bounce * fall_seconds_per_pixel;
  // Must follow stop_moving(), which clears it.
  landing_y = y;
  tween_instance =
      tween_y(pos.y, y, std::clamp(duration, shortest_fall, longest_fall),
              tween_easeOutBounce(style.bounce, std::move(on_contact)), {this, &obj_interactive_drag::on_end_save});
}

void obj_interactive_drag::glide_to(Vec2 place, double duration) {
  stop_moving();
  // The last step uses the place itself, so no rounding is left in the saved position.
  const auto move = [this, from = pos, place](double t) { pos = t < 1 ? lerp(from, place, t) : place; };
  tween_instance =
      tween(world(), 0, 1, duration, easeInOutCubic, {this, move}, {this, &obj_interactive_drag::on_end_save});
}

void obj_interactive_drag::stop_moving() {
  // Without its end handler, an interrupted tween cannot save a halfway place or make the item
  // touchable too early.
  if (tween_instance) tween_instance->on_end = {};
  tween_instance.destroy();
  landing_y.reset();
  leave_hand();
}

void obj_interactive_drag::on_end_save() {
  change_record(*this, [this](Record& record) {
    record.pos = pos;
    record.depth = depth;
  });
  landing_y.reset();
  // A toy may have taken the item while it moved; then set_free() gives touch back later.
  mt_enable = !taken;
}

// With another toy.

void obj_interactive_drag::hand_over() {
  taken = true;
  leave_hand();
}

void obj_interactive_drag::vanish() {
  hand_over();
  alpha = 0;
}

void obj_interactive_drag::set_free() {
  taken = false;
  // If a tween is still running, on_end_save() turns touch on instead.
  mt_enable = !tween_instance;
}

void obj_interactive_drag::fly_home() {
  // Has to come before the glide ends, or on_end_save() would find `taken` set and leave the item
  // untouchable.
  set_free();
  depth = last_depth;
  glide_to(last_pos, return_time);
}

void obj_interactive_drag::fly_home_from(Vec2 place) {
  pos = place;
  alpha = 1;
  fly_home();
}

void obj_interactive_drag::fade_home() {
  fly_home();
  // Replaces the depth that fly_home() has just set, and is the one saved on arrival.
  depth = let_go_depth;
  tween_alpha(0, 1, return_time);
}

// Its looks.

OwnedSprite obj_interactive_drag::snapshot() const {
  const auto area = footprint({.scale = scale});
  if (!area) return {};
  Graphics& graphics = world().graphics();
  Surface surface = graphics.make_surface(area->size());
  {
    const auto target = graphics.canvas().target(surface, area->top_left());
    graphics.canvas().draw(figure, {}, {.scale = scale});
  }
  OwnedSprite picture = graphics.copy(surface, Rect::at({}, area->size()));
  // An area that begins at (-40, -100) gives the origin (40, 100), so the picture stands where the
  // item's own origin was.
  picture.get().set_origin(-area->top_left());
  return picture;
}

void obj_interactive_drag::on_draw(Canvas& canvas) {
  if (!held() && !taken && on_the_ground()) draw_shadow(canvas);
  obj_interactive::on_draw(canvas);
}

// A falling item's shadow waits for it on the ground.
void obj_interactive_drag::draw_shadow(Canvas& canvas) const {
  constexpr double spread = 1.05;
  constexpr double thickness = 14;
  const Rect own = box();
  // A quarter of 14 is 3.5, so the shadow reaches from 10.5 pixels above the foot line to 3.5
  // below it.
  const Vec2 middle{own.centre().x, landing_y.value_or(pos.y) - thickness / 4};
  canvas.draw_stretched(yard_art(world(), "shadow.png"), Rect::around(middle, {own.width() * spread, thickness}),
                        {.alpha = alpha});
}

void obj_item::restore(const Record& record) {
  obj_interactive_drag::restore(record);
  item_index = record.item_index.value_or(no_slot);
}

}  // namespace wf::greenhouse
