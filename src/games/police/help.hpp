#pragma once

#include <vector>

#include "games/police/race.hpp"

namespace wf::police {

/// A hand that shows the child what to do: it taps on a piece, or drags it from its place to an end point, or flies
/// in from below the screen and drags on from there. The race only ever has it tap.
class HelpHand final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_help_pr";

  struct Setup {
    Vec2 target;
    Vec2 end;
    Ref<Instance> target_obj;
    bool click = false;
    bool on_target = false;
    bool destroy = false;
    int hold = 0;  ///< frames before it fades in
  };

  explicit HelpHand(RaceParts& race, Setup setup) : RaceObject(race), setup(std::move(setup)) {}

  Setup setup;
  /// A cycle of taps, as [frame shown, frames held] pairs.
  std::vector<std::pair<int, int>> act_list;
  /// How many presses a cycle shows.
  int presses() const;

 private:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  void begin();
  void act();
  void end_cycle();
  void start_drag();
  void release_drag();
  Vec2 start_point() const;
  void travel(Vec2 to, double final_share, std::function<void()> on_end);
  void show_target(bool shown);

  bool show = false;
  bool hide = false;
  bool move_target = false;
  int waited = 0;
  std::size_t act_index = 0;
  int act_counter = 0;
  bool tapping = false;
  int frame = 0;
  // The way along a path: its ends, the share covered and how fast that grows.
  std::optional<std::pair<Vec2, Vec2>> path;
  double path_done = 0;
  double path_final_share = 0;
  std::function<void()> on_path_end;
  Timer until_drag{this, &HelpHand::start_drag};
  Timer until_release{this, &HelpHand::release_drag};
};

/// Darkens the screen but for a round hole around the thing to tap, which breathes a little.
class Spotlight final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_help_circle";
  using RaceObject::RaceObject;

  enum class State { nothing, circle_narrow_down, idle_circle, destroying };

  void set_start_parameters(Vec2 position, double strength, double minimum_radius);
  void fade_out() { state = State::destroying; }

  State state = State::nothing;
  Vec2 circle_position;  ///< in the screen's pixels
  double circle_radius = 0;
  double circle_radius_start = 0;
  double min_radius = 0;
  double alpha = 0;
  double alpha_draw_c = 0.5;

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& /*canvas*/) override {}
  void on_draw_gui(Canvas& canvas) override;

  void idle();

  bool refused = false;
  double breath_phase = 0;
  double fade_in_share = 0;
};

/// A new help hand; a solo one first removes the others.
Ref<HelpHand> help_set(World& world, RaceParts& race, const HelpHand::Setup& setup, bool solo = true);
/// The hand that every race piece offers: it taps on the piece, once, just in front of it.
Ref<HelpHand> help_on(RaceParts& race, Instance& piece);
void help_remove(World& world);

/// Freezes the race with a spotlight on that point of the room, unless a help pause holds already or the point is
/// out of sight.
void pause_for_help(World& world, RaceParts& race, Vec2 point);
/// Lets the race go on just as it was.
void end_help_pause(World& world, RaceParts& race);
Ref<Spotlight> set_help_circle(World& world, RaceParts& race, Vec2 position, double strength, double minimum_radius);

/// The screen's pixel that shows a point of the room, as the camera stood at the end of the last frame.
Vec2 on_screen(World& world, const RaceCamera& camera, Vec2 point);

}  // namespace wf::police
