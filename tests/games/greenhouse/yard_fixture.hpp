#pragma once

#include <nlohmann/json.hpp>

#include "games/greenhouse/site/site_control.hpp"
#include "games/greenhouse/yard/carried.hpp"
#include "support/gameplay.hpp"

namespace wf::greenhouse {

/// A child in the yard, past the first visit's tour, who does everything by touch.
class Yard : public testing::Test {
 protected:
  static constexpr int long_enough = 120;  ///< frames, for any toy to finish what it does

  explicit Yard(Launch launch = {}) : game(std::move(launch)) {
    game.put("user_data.json", "green_house_first_enter", "0");
  }
  void TearDown() override { expect_clean(game); }

  void enter() {
    game.go_to(rm_building);
    game.wait(10);
  }
  /// Switches the game off where it stands, and comes back.
  void restart() {
    game.restart();
    enter();
  }
  void leave() {
    game.key(Key::back);
    game.until(rm_main_menu);
  }

  template <class Toy>
  Toy& the() {
    return *game.world().find<Toy>();
  }
  template <class Toy>
  int count() {
    return game.world().count<Toy>();
  }
  nlohmann::json profile() { return nlohmann::json::parse(*game.platform().saves.read(profile_path)); }
  nlohmann::json record(const obj_interactive& toy) { return profile().at(toy.kind()).at(key_of(toy)); }

  /// Swipes the sky until that x is in the middle of the view, or as near as it gets.
  void look_at(double x) {
    const Rect& view = game.world().camera;
    for (double before = -1; before != view.left && std::abs(view.centre().x - x) > 200;) {
      before = view.left;
      const Vec2 sky{view.centre().x, view.top + 1};
      game.drag(sky, sky + Vec2{std::clamp(sky.x - x, -400.0, 400.0), 0}, 2);
    }
  }

  /// A point of the toy that nothing in front of it covers, as near its middle as there is one.
  std::optional<Vec2> open_spot(const obj_interactive& toy) {
    const auto covered = [&](Vec2 point) {
      return std::ranges::any_of(game.world().all<mtObj>(), [&](const mtObj& other) {
        const bool in_front = std::pair(other.depth, other.id()) < std::pair(toy.depth, toy.id());
        return other.mt_enable && in_front && other.hit_by(point);
      });
    };
    const Rect box = toy.box();
    std::optional<Vec2> best;
    for (int cell = 0; cell < 81; ++cell) {
      const Vec2 point = box.top_left() + box.size() * Vec2{cell % 9 + 1.0, std::floor(cell / 9.0) + 1} / 10;
      if (!game.world().camera.contains(point) || covered(point)) continue;
      if (!best || distance(point, box.centre()) < distance(*best, box.centre())) best = point;
    }
    return best;
  }

  void press(const obj_interactive& toy) {
    look_at(toy.pos.x);
    const auto spot = open_spot(toy);
    if (!spot) game.fail(std::string(toy.kind()) + " cannot be reached");
    game.down(*spot);
  }
  void tap(const obj_interactive& toy, int then_wait = long_enough) {
    press(toy);
    game.up();
    game.wait(then_wait);
  }

  /// Carries an item until its foot is there, scrolling at the edges of the view, and lets go.
  void carry(obj_interactive_drag& item, Vec2 to, int then_wait = long_enough) {
    press(item);
    const Vec2 grip = item.mt_mouse - item.pos;
    const Rect& view = game.world().camera;
    const auto finger_for = [&](double x) { return Vec2{x, to.y} + grip; };
    const auto push_edge = [&](double x) {
      const double before = view.left;
      game.move(finger_for(x));
      if (view.left == before) game.fail(std::string(item.kind()) + " does not scroll the view");
    };
    while (to.x < view.left + 120 && view.left > 0) push_edge(view.left);
    while (to.x > view.right - 120 && view.right < site_size.x) push_edge(view.right);
    game.move(finger_for(to.x));
    game.up();
    game.wait(then_wait);
  }
  /// Lets go of an item with its middle over the middle of another toy.
  void give(obj_interactive_drag& item, const obj_interactive& taker, int then_wait = long_enough) {
    carry(item, taker.box().centre() + (item.pos - item.box().centre()), then_wait);
  }

  static bool at_hand(const obj_interactive_drag& item) { return item.alpha == 1 && item.mt_enable && !item.md; }

  Driver game;
};

}  // namespace wf::greenhouse
