/*
 * Shows the child what to do, with a hand that acts out a tap or a drag and a spotlight that dims
 * the rest of the screen. A hand runs in cycles: begin hides it, on_step fades it in, act chooses
 * the gesture, and after the fade-out end_cycle destroys it or begins again. pause_for_help and
 * end_help_pause belong together: the first stores the robbers' speeds and lights the spotlight,
 * the second gives the speeds back and fades it out.
 */
#include "games/police/help.hpp"

#include "games/police/car/car.hpp"
#include "games/police/parts.hpp"
#include "games/police/robbers/robber.hpp"

namespace wf::police {
namespace {

constexpr double fade_in = 0.1;
constexpr double fade_out = 0.16;
constexpr double first_share = 0.02;  // of a path, in its first frame
constexpr double fly_in_share = 0.06;
constexpr double drag_share = 0.04;
constexpr double below_screen = 100;
constexpr double circle_fade_in = 0.03;
constexpr double circle_fade_out = 0.05;
constexpr double breath_step = 0.02;
constexpr double breath_depth = 0.1;  // of the radius's swing, before it is shared out
constexpr double spotlight_scale = 1.01;

// Each pair is a frame of the hand and how long it is held. on_step moves on when the counter
// exceeds the second number, so {0, 10} lasts 11 steps.
const std::vector<std::pair<int, int>> tutorial_taps{{0, 10}, {1, 6},  {0, 10}, {1, 6}, {0, 10},
                                                     {1, 6},  {0, 10}, {1, 6},  {0, 10}};
const std::vector<std::pair<int, int>> plain_taps{{0, 20}, {1, 12}, {0, 20}, {1, 12}, {0, 22}};

/// How the hole breathes over one cycle.
double breath(double t) { return breath_depth * std::sin(2 * std::numbers::pi * t); }

}  // namespace

// Counts the entries that show frame 1: four for the tutorial's taps and two for the plain ones.
// Until act has chosen a list it is 0.
int HelpHand::presses() const { return static_cast<int>(std::ranges::count(act_list, 1, &std::pair<int, int>::first)); }

void HelpHand::on_create() {
  set_sprite(loadSprite("game_policeracing/race/help_hand.png", "pr_help_hand"));
  visible = false;
  begin();
}

Vec2 HelpHand::start_point() const {
  // A tap or a drag on the target starts at the target itself; otherwise the hand flies in from
  // below the screen.
  if (setup.click || setup.on_target) return setup.target;
  return {world().room().size.x / 2, screen().view_y + screen().game_height + below_screen};
}

void HelpHand::begin() {
  pos = start_point();
  visible = true;
  frame = 0;
  alpha = 0;
  show = true;
  hide = false;
  waited = 0;
}

void HelpHand::on_step() {
  if (show) {
    // The wait comes before the fade, so the hand stays fully transparent for setup.hold steps.
    if (waited < setup.hold) {
      ++waited;
    } else if ((alpha += fade_in) >= 1) {
      alpha = 1;
      show = false;
      act();
    }
  } else if (hide) {
    if ((alpha -= fade_out) <= 0) {
      alpha = 0;
      hide = false;
      end_cycle();
      // end_cycle has either destroyed the hand or started a new cycle, so the rest of this step
      // must not run.
      return;
    }
  }
  if (tapping && alpha >= 1) {
    const auto [shown, held] = act_list.at(act_index);
    frame = shown;
    if (++act_counter > held) {
      act_counter = 0;
      if (++act_index >= act_list.size()) {
        tapping = false;
        hide = true;
      }
    }
  }
  if (path) {
    const auto [from, to] = *path;
    // The hand speeds up along its path. Flying in, the first step covers 0.02 of the way, the
    // next 0.02 + 0.04 * 0.02 = 0.0208, and the steps approach 0.06 near the end.
    const double grow = first_share + (path_final_share - first_share) * path_done;
    path_done = std::min(path_done + grow, 1.0);
    pos = lerp(from, to, path_done);
    if (path_done >= 1) {
      path.reset();
      // The callback is moved out before it is called, so it may start another path without
      // overwriting itself while it runs.
      if (const auto arrived = std::exchange(on_path_end, {})) arrived();
    }
  }
}

void HelpHand::act() {
  if (setup.click) {
    act_list = in_tutorial() ? tutorial_taps : plain_taps;
    act_index = 0;
    act_counter = 0;
    tapping = true;
  } else if (setup.on_target) {
    until_drag.start(seconds(0.5));
  } else {
    travel(setup.target, fly_in_share, [this] {
      if (frame == 1) {
        frame = 0;
        until_release.start(seconds(1));
      } else {
        frame = 1;
        until_drag.start(seconds(0.5));
      }
    });
  }
}

void HelpHand::travel(Vec2 to, double final_share, std::function<void()> on_end) {
  path = std::pair{pos - Vec2{0, 1}, to};
  path_done = 0;
  path_final_share = final_share;
  on_path_end = std::move(on_end);
}

void HelpHand::start_drag() {
  frame = 1;
  // The real target is hidden while on_draw paints its picture at the hand's place, so the target
  // seems to move though its own position stays the same. release_drag undoes both.
  move_target = true;
  show_target(false);
  travel(setup.end, drag_share, [this] { until_release.start(seconds(1)); });
}

void HelpHand::release_drag() {
  frame = 0;
  move_target = false;
  show_target(true);
  hide = true;
}

void HelpHand::show_target(bool shown) {
  if (setup.target_obj) setup.target_obj->visible = shown;
}

void HelpHand::end_cycle() {
  path.reset();
  show_target(true);
  if (setup.destroy) return destroy();
  // From the second cycle on, the hand rests five seconds before it shows again.
  setup.hold = seconds(5);
  begin();
}

void HelpHand::on_draw(Canvas& canvas) {
  if (move_target && setup.target_obj) canvas.draw(setup.target_obj->figure, pos, setup.target_obj->look());
  canvas.draw(sprite(), pos, {.alpha = alpha, .frame = frame});
}

void HelpHand::on_destroy() {
  // A hand destroyed during a drag would otherwise leave its target invisible.
  if (move_target) show_target(true);
}

void Spotlight::on_create() {
  depth = depths::help_circle;
  // One spotlight at a time: a newcomer that finds another, even one fading out, marks itself
  // refused and goes. set_start_parameters checks that mark, as its caller may still hold the
  // refused one.
  for (const Spotlight& other : world().all<Spotlight>()) {
    if (&other != this) refused = true;
  }
  if (refused) destroy();
}

void Spotlight::set_start_parameters(Vec2 position, double strength, double minimum_radius) {
  if (refused) return;
  state = State::circle_narrow_down;
  circle_position = position;
  alpha_draw_c = strength;
  min_radius = minimum_radius;
  circle_radius = circle_radius_start = minimum_radius;
}

void Spotlight::idle() {
  // The swing is 0.1 / 5 = 0.02 either way, so a radius of 0.2 moves between 0.18 and 0.22. One
  // breath takes about 50 steps.
  circle_radius = circle_radius_start + breath(breath_phase) / 5;
  breath_phase += breath_step;
  if (breath_phase > 1) breath_phase -= 1;
}

void Spotlight::on_step() {
  switch (state) {
    case State::nothing: break;
    case State::circle_narrow_down:
      if (fade_in_share < 1) {
        // The circle breathes during the fade-in too, so its radius does not jump when idle_circle
        // takes over.
        idle();
        fade_in_share = std::min(fade_in_share + circle_fade_in, 1.0);
        alpha = alpha_draw_c * fade_in_share;
      } else {
        state = State::idle_circle;
      }
      break;
    case State::idle_circle: idle(); break;
    case State::destroying:
      alpha = std::max(alpha - circle_fade_out, 0.0);
      if (alpha <= 0) destroy();
      break;
  }
}

void Spotlight::on_draw_gui(Canvas& canvas) {
  if (state == State::nothing) return;
  const Vec2 display{screen().display_w, screen().display_h};
  const auto veil = canvas.shader("shd_emphasizing_circle", {{"iResolution", display},
                                                             {"sprite_uvs", Rect{0, 0, 1, 1}},
                                                             {"shift_uv", circle_position / display},
                                                             {"radius", circle_radius},
                                                             {"alpha_draw", alpha}});
  const Rect cover = Rect::around(display / 2, display * spotlight_scale);
  canvas.fill(cover, {colours::white, 1});
}

Ref<HelpHand> help_set(World& world, RaceParts& race, const HelpHand::Setup& setup, bool solo) {
  if (solo) help_remove(world);
  // The position given here does not last, since begin moves the hand to its start point.
  return world.create<HelpHand>({-100, -100}, depths::help_hand, race, setup);
}

Ref<HelpHand> help_on(RaceParts& race, Instance& piece) {
  // act tests click first, so this hand taps and does not drag. With destroy set it goes after one
  // cycle.
  const auto hand = help_set(piece.world(), race,
                             {.target = piece.pos,
                              .end = piece.pos,
                              .target_obj = &piece,
                              .click = true,
                              .on_target = true,
                              .destroy = true,
                              .hold = 1});
  hand->depth = piece.depth - 10;
  return hand;
}

void help_remove(World& world) { world.destroy_all<HelpHand>(); }

Vec2 on_screen(World& world, const RaceCamera& camera, Vec2 point) {
  const Screen& fit = world.state<Screen>();
  // World point to display pixels: 300 right of the camera, with a fitted size 1000 wide on a
  // display of 2000, gives 600.
  const Vec2 in_view = point - Vec2{camera.x, camera.y};
  return in_view * Vec2{fit.display_w, fit.display_h} / fit.size();
}

void pause_for_help(World& world, RaceParts& race, Vec2 point) {
  // A second call during a pause would store the robbers' paused speeds as the ones to return to.
  if (race.paused) return;
  // A race held still for a thing that the child cannot see would never go on, as when the car is up in the air
  // over it; the piece asks again a little later.
  if (!world.camera.contains(point)) return;
  world.mixer().pause_all();
  race.paused = true;
  if (const auto car = race.car) car->hold_for_pause();
  for (const auto& robber : robbers_of(world)) robber->prev_speed = robber->figure.speed;
  set_help_circle(world, race, on_screen(world, race.camera, point), 0.5, 0.2);
}

// Call it only while the race is paused, as finish_repair does: it does not check, and would put
// back whatever prev_speed last held.
void end_help_pause(World& world, RaceParts& race) {
  world.mixer().resume_all();
  race.paused = false;
  if (const auto car = race.car) car->release_after_pause();
  for (const auto& robber : robbers_of(world)) robber->figure.speed = robber->prev_speed;
  for (Spotlight& circle : world.all<Spotlight>()) circle.fade_out();
}

Ref<Spotlight> set_help_circle(World& world, RaceParts& race, Vec2 position, double strength, double minimum_radius) {
  for (Spotlight& circle : world.all<Spotlight>()) circle.fade_out();
  const auto circle = world.create<Spotlight>({}, depths::help_circle, race);
  if (circle) circle->set_start_parameters(position, strength, minimum_radius);
  return circle;
}

}  // namespace wf::police
