/*
 * Runs a voyage from the first target to the port. Targets come one at a time from
 * targets_to_come: the ship nears the present one, waits while it is in the way, and the next is
 * made once it has slid far enough aside. When the list is empty the port becomes the target, and
 * reaching it ends the voyage. The turn still owed is kept in target_side, zero for none, which
 * swipes, console arrows and the automatic turn share. Hints go from markers to a moving hand, and
 * at last the turn or the horn is done for the child.
 */
#include "games/navigation/controller.hpp"

#include <fmt/format.h>

#include <cmath>
#include <numeric>

#include "campaigns/island/neighbours.hpp"
#include "campaigns/island/router.hpp"
#include "core/helpers/log.hpp"
#include "core/progress/island.hpp"

namespace wf::navigation {
namespace {

constexpr Vec2 pause_place{960, 65};
constexpr double pause_depth = -201;
constexpr double ship_depth = -20;
constexpr double sea_y = 180;
constexpr double sea_depth = -5;
constexpr double port_y = 200;
constexpr double port_sea_offset = 640;
constexpr double port_view_share = 0.09;
constexpr double port_depth = -15;
constexpr double target_depth = -16;
constexpr double arrows_depth = -24;
constexpr Vec2 arrows_place{512, 288};
constexpr double first_target_wait = 0.5;

constexpr double first_fog_alpha = 0.8;

// Where a target counts as passed.
constexpr double boat_passed_left = 280;
constexpr double boat_passed_right = 755;
constexpr double barrier_passed_left = 295;
constexpr double barrier_passed_right = 715;

// The swipe is judged only when it starts over the sea and the console.
constexpr double swipe_left = 210;
constexpr double swipe_right = 850;
constexpr double swipe_top = 220;

constexpr double big_final_turn = 21;
constexpr double small_final_turn = 9;
constexpr double lane_reach = 50;

// Hints.
constexpr Vec2 horn_marker{790, 200};
constexpr Vec2 drag_marker{506, 370};
constexpr Vec2 drag_end_left{300, 370};
constexpr Vec2 drag_end_right{700, 370};
constexpr double marker_start_depth = 0;
constexpr double marker_end_depth = 1;
constexpr double boat_hint_wait = 0.1;
constexpr double barrier_hint_wait = 1;
constexpr int hands_before_acting = 4;
constexpr int acting_after_hand = 30;  // frames
constexpr double tutorial_turn_wait = 1.5;
constexpr double tutorial_horn_wait = 1;
constexpr double slow_drag = 50;
constexpr double waiting_tap = 600;
constexpr int between_hints_extra = 70;  // frames, beyond the pause between hints
constexpr double hint_pause_after_cancel = 5;
constexpr const char* marker_picture = "island_game/menu/help/spr_help_target.png";

constexpr int wrong_way = 1;
constexpr double wrong_turn_speed = 0.7;
constexpr double wrong_turn_length = 1;
constexpr double wrong_turn_default = 10;

constexpr int boat_numbers = 12;

/// The hand that the cabin has just asked for: it has not yet begun to appear.
Ref<CabinHand> newest_hand(World& world) {
  Ref<CabinHand> newest;
  for (CabinHand& hand : world.all<CabinHand>()) {
    if (hand.state == -1 && !hand.show) newest = &hand;
  }
  return newest;
}

}  // namespace

bool Voyage::steering_tutorial_due() const { return island_get_tutor(world(), IslandTutorial::steering); }

bool Voyage::horn_tutorial_due() const { return island_get_tutor(world(), IslandTutorial::horn); }

void Voyage::on_create() {
  hands_shown = 0;
  mt_global = true;
  pause_button = add_pause_button(world());
  pause_button->pos = pause_place;
  pause_button->depth = pause_depth;

  // Two of the barriers come in two forms, and one of each is drawn; the shuffle then decides
  // which ones a voyage with fewer barriers gets.
  barrier_names = {random().chance(0.5) ? "barrier_gora_1" : "barrier_gora_2",
                   random().chance(0.5) ? "barrier_island_1" : "barrier_island_2", "barrier_corall_1"};
  random().shuffle(barrier_names);

  const bool steering = steering_tutorial_due();
  const bool horn = horn_tutorial_due();
  // At most one tutorial a voyage, steering before the horn.
  light_tutor = steering ? LightTutor{1, 0} : horn ? LightTutor{0, 1} : LightTutor{};
  help_time = 4;
  // Hints begin at this nearness: a third of the full distance while steering is taught, otherwise
  // about three quarters of it (1 / 1.35 = 0.74).
  help.start = default_distance_to_target / (steering ? 3 : 1.35);

  const IslandPosition& position = world().state<IslandPosition>();
  const SeaChoice sea = choose_sea(steering, horn, world().state<IslandScenario>().navigation_ppk_info,
                                   kabina_get_lvl_setting(position.island_cur_island, position.island_cur_stage));
  if (sea.from_fallback) dlog(world(), "NoData island_obj_g5_control.create kabina_get_lvl_setting()");
  targets_to_come = sea.level;
  // This counts the letters in targets_to_come, so it must run before create_target starts to take
  // them off.
  load_pictures();
  // The port's page is large, and it comes into view in mid-voyage.
  world().graphics().unpack_ahead(port_picture(*this));

  ship = create<Ship>({}, ship_depth);
  const double view_x = screen().view_x;
  const double centre = world().room().size.x / 2;
  passed_distance = std::round(760 - 1.1 * view_x);
  ship_position = Lanes::of(centre, view_x, ship->get_rotate_width());
  const auto barriers = std::ranges::count(targets_to_come, barrier_letter);
  const double start_lane = ship_position.x(random().pick(start_lanes(static_cast<int>(barriers))));

  sea_1 = create<Sea>({start_lane, sea_y}, sea_depth);
  create<Sea>({start_lane - Sea::width, sea_y}, sea_depth);
  port = create<Port>({sea_1->pos.x + port_sea_offset - port_view_share * view_x, port_y}, port_depth);

  create_target();
  // The first target is made now, since on_step does nothing without one, but it stays hidden
  // until the reveal timer runs out.
  target->visible = false;
  if (const auto barrier = target.as<Barrier>(); barrier && barrier->barrier_fog) {
    barrier->barrier_fog->visible = false;
  }
  reveal.start(seconds(first_target_wait));
  // A barrier has just set its side in create_target; clearing it keeps arrows and swipes from
  // steering round something not yet seen.
  target_side = 0;
  pressed_mouse_x.reset();
  create<ConsoleArrows>(arrows_place, arrows_depth);
}

void Voyage::load_pictures() {
  std::vector<int> numbers(boat_numbers);
  std::iota(numbers.begin(), numbers.end(), 1);
  random().shuffle(numbers);
  int boats = 0;
  int barriers = 0;
  for (const char letter : targets_to_come) {
    if (letter == barrier_letter) {
      ++barriers;
      continue;
    }
    // The shuffled numbers 1 to 12 give each boat a different picture until a thirteenth, which
    // starts the list again.
    const int number = numbers.at(static_cast<std::size_t>(boats % boat_numbers));
    ships_sprites_list.push_back(loadSprite(fmt::format("island_game/boats/animation/g{0}/g{0}_dock_2.json", number),
                                            fmt::format("spr_target_nav_{}", boats)));
    ++boats;
  }
  for (int index = 0; index < barriers && index < std::ssize(barrier_names); ++index) {
    const std::string& name = barrier_names.at(static_cast<std::size_t>(index));
    barriers_sprites_map[name] =
        loadSprite(fmt::format("island_game/boats/background/{}.json", name), fmt::format("spr_{}{}", name, index));
    barriers_sprites_map[name + "_fog"] = loadSprite(fmt::format("island_game/boats/background/{}_fog.png", name),
                                                     fmt::format("spr_{}_fog{}", name, index));
  }
}

// The targets.

void Voyage::create_target() {
  // The list must not be empty here; change_target checks that before it calls.
  const char letter = targets_to_come.front();
  // The place is worked out before the letter is erased, so placement_x still counts this barrier
  // among those to come.
  const Vec2 place{letter == barrier_letter ? placement_x() : 0, target_y_position};
  if (letter == barrier_letter) {
    target = create<Barrier>(place, target_depth);
  } else {
    target = create<CrossingBoat>(place, target_depth);
  }
  targets_to_come.erase(targets_to_come.begin());
  // A boat is met with the horn, not with a turn, so its side is zero.
  target_side = letter == barrier_letter && target ? side_of(target->pos.x) : 0;
}

double Voyage::placement_x() {
  const auto barriers = static_cast<int>(std::ranges::count(targets_to_come, barrier_letter));
  const Lane lane = ship_position.lane_at(sea_1->pos.x).value_or(Lane::rr);
  switch (barrier_place(barriers, lane, target_count)) {
    case Place::left: return barrier_left;
    case Place::right: return barrier_right;
    case Place::either: return random().chance(0.5) ? barrier_left : barrier_right;
  }
  return barrier_left;
}

void Voyage::reveal_first_target() {
  if (!target) return;
  if (const auto barrier = target.as<Barrier>()) {
    barrier->scale = {0, 0};
    barrier->pos.y = target_y_position;
    barrier->visible = true;
    if (barrier->barrier_fog) {
      barrier->barrier_fog->visible = true;
      barrier->reset_fog();
      // Set last, so that it replaces whatever alpha reset_fog leaves.
      barrier->barrier_fog->alpha = first_fog_alpha;
    }
    target_side = side_of(barrier->pos.x);
  } else if (const auto boat = target.as<CrossingBoat>()) {
    boat->come_in_again();
    boat->visible = true;
  }
}

bool Voyage::target_ahead() const {
  const double x = target->pos.x;
  const double view_x = screen().view_x;
  if (const auto boat = world().find<CrossingBoat>()) {
    // A boat is passed only when it moves outwards: with view_x 50, left of 330 while moving left,
    // or right of 705 while moving right.
    const bool passed = (x < boat_passed_left + view_x && boat->move_direction < 0) ||
                        (x > boat_passed_right - view_x && boat->move_direction > 0);
    return !passed;
  }
  return x >= barrier_passed_left && x <= barrier_passed_right;
}

void Voyage::on_step() {
  if (!target || !ship) return;
  const double nearness = target->nearness();
  const bool at_port = target_is_port();
  if (!target_ahead() && !at_port) {
    ship->start();
    ship->target_move_out(*target);
    if (help.show) hide_help();
  } else if (nearness < default_distance_to_target) {
    ship->move(*target);
    if (!help.show && nearness > help.start) show_help();
  } else if (!ship->rotate) {
    // At full nearness the ship stops for a target still in its way, unless the boat is already
    // moving out.
    const auto boat = world().find<CrossingBoat>();
    if (boat && boat->v_move_out) return ship->move(*target);
    // The object is destroyed in reach_port, so the step must end here.
    if (!boat && at_port) return reach_port();
    ship->stop();
  }
  if (std::abs(target->pos.x - world().room().size.x / 2) > passed_distance && !ship->rotate && !at_port) {
    change_target();
  }
  // A long enough swipe acts at once, without waiting for the release.
  if (pressed_mouse_x && std::abs(mt_mouse.x - *pressed_mouse_x) > swipe_length) judge_swipe();
}

void Voyage::change_target() {
  target.destroy();
  if (!targets_to_come.empty()) {
    ++target_count;
    create_target();
    return;
  }
  turn_to_port();
}

void Voyage::turn_to_port() {
  target = port;
  remove_pause_button();
  // Within 50 of the rr lane a turn of 9 is used; from further away it takes 21.
  const bool far_from_last_lane = std::abs(sea_1->pos.x - ship_position.rr) > lane_reach;
  const double size = far_from_last_lane ? big_final_turn : small_final_turn;
  ship->rotate_speed = ship->ship_rotate_speed = size;
  if (ship->wheel) ship->wheel->default_rotate_length = ship->wheel->current_rotate_length = size;
  ship->turn(-1);
}

void Voyage::remove_pause_button() { pause_button.destroy(); }

// Swipes.

void Voyage::on_global_press() {
  const double bottom = world().room().size.y - screen().view_y;
  if (mt_mouse.x >= swipe_left && mt_mouse.x <= swipe_right && mt_mouse.y >= swipe_top && mt_mouse.y <= bottom) {
    pressed_mouse_x = mt_mouse.x;
  }
}

void Voyage::on_release() {
  // A swipe that on_step has acted on has already cleared pressed_mouse_x, so it is not judged
  // twice.
  if (pressed_mouse_x) judge_swipe();
  pressed_mouse_x.reset();
}

void Voyage::judge_swipe() {
  // While the wheel turns the press is kept, so the same swipe is tried again in later steps until
  // the release.
  if (!ship || (ship->wheel && ship->wheel->rotate)) return;
  // Positive for a swipe to the left: pressed at 600 and now at 400 gives 200.
  const double dx = *pressed_mouse_x - mt_mouse.x;
  pressed_mouse_x.reset();
  if (dx > swipe_length) {
    if (target_side == -1) {
      ship->turn(1);
      // The owed turn is used up, so another swipe for the same barrier does not turn the ship
      // again.
      target_side = 0;
    } else if (ship->wheel) {
      ship->wheel->wrong_turn(wrong_way, wrong_turn_speed, wrong_turn_length, wrong_turn_default);
    }
  } else if (dx < -swipe_length) {
    if (target_side == 1) {
      ship->turn(-1);
      target_side = 0;
    } else if (ship->wheel) {
      ship->wheel->wrong_turn(-wrong_way, wrong_turn_speed, wrong_turn_length, wrong_turn_default);
    }
  }
}

// Hints.

void Voyage::show_help() {
  help.show = true;
  if (const auto boat = world().find<CrossingBoat>()) {
    // A boat that is leaving needs no marker, and help.show is already set, so on_step does not
    // ask again.
    if (boat->v_move_out) return;
    create<CabinMarker>(horn_marker, marker_start_depth, loadSprite(marker_picture));
  } else if (const auto barrier = world().find<Barrier>()) {
    // The two ends of the drag are told apart in show_hand by depth alone: 0 is the start and 1
    // the end.
    create<CabinMarker>(drag_marker, marker_start_depth, loadSprite(marker_picture));
    const bool stands_left = barrier->pos.x < world().room().size.x / 2;
    create<CabinMarker>(stands_left ? drag_end_right : drag_end_left, marker_end_depth, loadSprite(marker_picture));
  }
  hint_timer.start(seconds(target && target->is_boat() ? boat_hint_wait : barrier_hint_wait));
}

void Voyage::show_hand() {
  ++hands_shown;
  Ref<CabinMarker> start;
  Ref<CabinMarker> end;
  for (CabinMarker& marker : world().all<CabinMarker>()) {
    if (marker.depth == marker_start_depth) start = &marker;
    if (marker.depth == marker_end_depth) end = &marker;
  }
  // Two markers mean a drag past a barrier, a lone start marker a tap on the horn.
  if (start && end) {
    // The fourth hand starts auto_turn, which runs out 30 frames later, half a second at this
    // room's speed of 60.
    if (hands_shown == hands_before_acting) {
      hands_shown = 0;
      auto_turn.start(acting_after_hand);
    }
    island_scr_show_help_from(world(), end, start);
    if (steering_tutorial_due() && light_tutor.help_barrier_count == 1) {
      // At the first barrier of the steering tutorial the timer is set to 1.5 seconds with the
      // very first hand, without waiting for four.
      auto_turn.start(seconds(tutorial_turn_wait));
      if (const auto hand = newest_hand(world())) hand->hand_speed = slow_drag;
      // Later hints wait until the target is nearer, at about 0.59 of the full distance instead of
      // a third.
      help.start = default_distance_to_target / 1.7;
    }
  } else if (start) {
    if (hands_shown == hands_before_acting) {
      hands_shown = 0;
      auto_horn.start(acting_after_hand);
    }
    island_scr_show_help_self(world(), start);
    if (horn_tutorial_due()) {
      if (ship && ship->beep) ship->beep->lt_blink = true;
      if (light_tutor.help_boat_count == 1) {
        auto_horn.start(seconds(tutorial_horn_wait));
        if (const auto hand = newest_hand(world())) hand->hand_speed = waiting_tap;
        help.start = default_distance_to_target / 1.2;
      }
    }
  }
}

// The opening pause of 4 seconds and the 70 extra frames make 310 frames at 60 a second; after
// cancel_hints the pause is 5 seconds, which makes 370.
void Voyage::arm_hint() { hint_timer.start(seconds(help_time) + between_hints_extra); }

void Voyage::cancel_hints() {
  hint_timer.stop();
  help_time = hint_pause_after_cancel;
}

void Voyage::hide_help() {
  help.show = false;
  island_scr_reset_help(world());
  world().destroy_all<CabinMarker>();
}

void Voyage::turn_for_child() {
  // The side is read before it is cleared below; if the child has already steered it is zero, and
  // no turn is made.
  if (ship && target_side != 0) ship->turn(-target_side);
  ++light_tutor.help_barrier_count;
  target_side = 0;
}

void Voyage::hoot_for_child() {
  // This calls signal directly, since on_press would refuse the first boat.
  if (ship && ship->beep) ship->beep->signal();
  ++light_tutor.help_boat_count;
}

// The end.

void Voyage::reach_port() {
  // Only one tutorial is marked done in a voyage, in the same order of preference as in on_create.
  if (steering_tutorial_due()) {
    island_complate_tutor(world(), IslandTutorial::steering);
  } else if (horn_tutorial_due()) {
    island_complate_tutor(world(), IslandTutorial::horn);
  }
  sd(world(), fmt::format("tutorials to come: steering {}, horn {}", steering_tutorial_due(), horn_tutorial_due()));
  island_next_game(world());
  sd(world(), "cabine_end_game");
  ship.destroy();
  destroy();
}

void Voyage::on_key(Key key) {
  // Leaves at once and, unlike reach_port, marks no tutorial as done.
  if (key == Key::down) island_next_game(world());
}

void add_navigation_rooms(World& world) {
  // These calls are stored for the whole world while a Voyage comes and goes, so it is looked up
  // at call time, and nothing happens when there is none.
  const auto with_cabin = [](void (Voyage::*call)()) {
    return [call](World& game) {
      if (const auto cabin = game.find<Voyage>()) (cabin.get()->*call)();
    };
  };
  IslandNeighbours& neighbours = world.state<IslandNeighbours>();
  neighbours.arm_cabin_hint = with_cabin(&Voyage::arm_hint);
  neighbours.cancel_cabin_hints = with_cabin(&Voyage::cancel_hints);
  world.add_room({.id = island_rm_g5_cabine, .enter = [](World& entered) { entered.create<Voyage>(); }, .speed = 60});
}

}  // namespace wf::navigation
