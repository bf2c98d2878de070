/*
 * Turns town moves into touches: every press first looks for a spot where the wanted thing, or
 * bare ground, is frontmost, and the map is scrolled by dragging that ground. A car is carried in
 * two calls that share one touch, which pick_up() begins and carry_to() ends.
 */
#include "drive/players/town/town_guide.hpp"

#include "hub/map/camera.hpp"

namespace wf::players {
namespace {

using hub::obj_main_menu_car;

constexpr int swipe_frames = 4;
constexpr int long_press_frames = 7;
constexpr int spots_across = 7;
constexpr double least_scroll = 5;  // a zoomed map stands on whole pixels, and so never quite where it is sent

/// Points spread over the box, the middle one first.
std::vector<Vec2> spots_in(const Rect& box) {
  std::vector<Vec2> spots;
  for (int row = 0; row < spots_across; ++row) {
    for (int column = 0; column < spots_across; ++column) {
      // The half steps keep spots off the border: a box 70 wide gives 5, 15 and so on to 65. An
      // odd count puts one spot exactly in the middle.
      spots.push_back(box.top_left() + box.size() * Vec2{column + 0.5, row + 0.5} / spots_across);
    }
  }
  std::ranges::stable_sort(spots, {}, [&](Vec2 spot) { return distance(spot, box.centre()); });
  return spots;
}

}  // namespace

/// The part of the screen in which a carried car does not scroll the map.
Rect TownGuide::reach() { return Rect::around(world().camera.centre(), world().camera.size() * 0.85); }

Ref<mtObj> TownGuide::touched_at(Vec2 point) {
  Ref<mtObj> front;
  for (mtObj& thing : world().all<mtObj>()) {
    // The smallest depth is in front, and things that take no touches don't count as cover.
    if (thing.mt_enable && thing.hit_by(point) && (!front || thing.depth < front->depth)) front = &thing;
  }
  return front;
}

// Empty when all the spots are covered or outside the view, which is drawn in by 2 so that no
// touch lands on its very edge.
std::optional<Vec2> TownGuide::open_spot_of(const mtObj& thing) {
  for (const Vec2 spot : spots_in(thing.box())) {
    if (world().camera.grown(-2).contains(spot) && touched_at(spot) == &thing) return spot;
  }
  return {};
}

Vec2 TownGuide::bare_ground() {
  for (const Vec2 spot : spots_in(reach())) {
    if (!touched_at(spot)) return spot;
  }
  game_.fail("something covers the whole map");
}

void TownGuide::scroll_to(Vec2 place) {
  const auto in_the_middle = [&] {
    return Rect::around(world().camera.centre(), world().camera.size() / 2).contains(place);
  };
  while (game_.in_room(rm_main_menu) && !in_the_middle()) {
    const Rect before = world().camera;
    const Vec2 from = bare_ground();
    game_.down(from);
    // The map follows the finger, so it moves opposite to the way the view must go: with the
    // centre at 500 and the place at 800, it goes 300 to the left. A longer way is cut off at the
    // screen's edge and takes more rounds.
    game_.glide(before.nearest(from + before.centre() - place), swipe_frames);
    game_.wait();  // so that the map does not coast on
    game_.up();
    // At the map's border the view stops moving, and the place may never come to the middle.
    if (distance(world().camera.centre(), before.centre()) < least_scroll) return;
  }
}

void TownGuide::tap(const Ref<mtObj>& thing) {
  // Counts a vanished thing as ready, so that the wait ends and the tap is skipped.
  const auto ready = [&] { return !thing || (!hub::camera(world()).gliding() && open_spot_of(*thing)); };
  game_.wait_until(ready, Driver::usual_wait, "a chance to tap something in town");
  if (thing) game_.tap(*open_spot_of(*thing));
}

bool TownGuide::pick_up(const Ref<obj_main_menu_car>& car) {
  const auto spot = open_spot_of(*car);
  if (!spot) return false;
  game_.down(*spot);
  game_.wait(long_press_frames);
  if (car->state() == obj_main_menu_car::State::carried) return true;
  game_.up();
  return false;
}

void TownGuide::pick_up_any(Vec2 near, std::optional<VehicleType> type) {
  const auto suits = [&](const obj_main_menu_car& car) {
    // Without a wanted type, the car's type is compared with itself and so passes.
    return car.type() == type.value_or(car.type()) && car.role().kind == hub::Role::Kind::none &&
           car.state() == obj_main_menu_car::State::driving;
  };
  // The wait stands in the loop's header so that `continue` runs it too; otherwise the search
  // would spin without letting the game move on.
  for (;; game_.wait(10)) {
    Ref<obj_main_menu_car> nearest;
    for (auto& car : world().all<obj_main_menu_car>()) {
      if (suits(car) && (!nearest || distance(car.pos, near) < distance(nearest->pos, near))) nearest = &car;
    }
    if (!nearest) continue;
    scroll_to(nearest->pos);
    // Scrolling takes time, in which the car may have taken on a role or stopped driving.
    if (suits(*nearest) && pick_up(nearest)) return;
  }
}

void TownGuide::carry_to(Vec2 place) {
  while (!reach().contains(place)) {
    const Rect before = world().camera;
    // Doubling the way brings the finger to the screen's edge: a place outside reach() is over
    // 0.425 of the screen from the centre, and twice that is more than half.
    game_.move(before.nearest(before.centre() + (place - before.centre()) * 2));
    game_.wait();
    if (world().camera == before) break;
  }
  // Back in the middle, the car no longer scrolls the map while it glides to its place.
  game_.move(reach().centre());
  game_.glide(place);
  game_.up();
}

}  // namespace wf::players
