/*
 * Moves the street past a parked truck to bring on the stops. `next_stop` sets up the next one off
 * to the right and starts the scroll; `on_step` shifts the stop and the stretches by the same step
 * until a stretch has passed the left edge, and `arrive` then halts the street and starts the
 * hint's wait. A stop that is done calls `next_stop`, or `finish` if it is the shop.
 */
#include "games/city_games/delivery/journey.hpp"

#include "games/city_games/delivery/choose.hpp"
#include "games/city_games/delivery/dev/keys.hpp"
#include "games/city_games/delivery/pick_up.hpp"
#include "games/city_games/delivery/shop.hpp"
#include "games/city_games/ending.hpp"

namespace wf::city_games {
namespace {

struct Stretch {
  std::string_view file;
  std::string_view name;
};

constexpr Stretch stretches[] = {{"background/bg_city_minigame.png", "spr_bg_road_game"},
                                 {"background/bg_city_minigame_1.png", "spr_bg_road_game_1"},
                                 {"background/bg_city_minigame_2.png", "spr_bg_road_game_2"}};
constexpr Vec2 first_stretch_centre{512, 287};
constexpr double street_depth = 2;
constexpr double stop_depth = -1;

constexpr Vec2 truck_start{-200, 367};
constexpr double truck_depth = -5;
constexpr double first_hint_seconds = 2;

}  // namespace

void obj_race_controller::on_create() {
  set_up_stop(0);
  lay_street();
  truck = create<obj_race_transport>(truck_start, truck_depth,
                                     Callback{this, [this] { curr_obstacle->hint_after(first_hint_seconds); }});
  if (world().desktop()) create<DeliveryKeys>({}, 0, this);
}

void obj_race_controller::lay_street() {
  Ref<obj_race_bg> previous;
  for (const auto& [file, name] : stretches) {
    const auto stretch = create<obj_race_bg>(first_stretch_centre, street_depth, loadSprite(file, name));
    // With half-widths of 512 the centres come to 512, 1536 and 2560, edge to edge.
    if (previous) stretch->pos.x = previous->right_edge() + stretch->half_width();
    previous = stretch;
  }
}

void obj_race_controller::set_up_stop(double offset_x) {
  switch (obstacle_queue.front()) {
    case StopKind::pick_up: curr_obstacle = create<obj_race_pick_up_controller>(pos, stop_depth, this, offset_x); break;
    case StopKind::choose: curr_obstacle = create<obj_race_choose_controller>(pos, stop_depth, this, offset_x); break;
    case StopKind::shop: curr_obstacle = create<obj_race_shop>(pos, stop_depth, this, offset_x); break;
  }
  obstacle_queue.pop_front();
}

void obj_race_controller::next_stop() {
  // The queue is emptied when the shop is set up, so later calls do nothing, and `set_up_stop`
  // does not call `front()` on an empty queue.
  if (obstacle_queue.empty()) return;
  truck->drive();
  set_up_stop((screen().game_width + max_width) / 2);
  scrolling = true;
}

void obj_race_controller::on_step() {
  if (!scrolling) return;
  curr_obstacle->scroll(street_step);
  for (obj_race_bg& stretch : world().all<obj_race_bg>()) {
    stretch.pos += street_step;
    // The flag lets a stretch end one scroll. Without it, a stretch already past 0 would halt the
    // next scroll in its first frame.
    if (stretch.right_edge() <= 0 && !std::exchange(stretch.useless_bg, true)) arrive();
  }
}

void obj_race_controller::arrive() {
  scrolling = false;
  truck->stand();
  curr_obstacle->hint_after();
}

void obj_race_controller::finish() {
  truck->switch_off();
  finish_event(world());
}

}  // namespace wf::city_games
