#pragma once

#include "engine/graphics/particles.hpp"
#include "games/police/pictures.hpp"
#include "games/police/race.hpp"
#include "games/police/road/plan.hpp"
#include "games/police/sounds.hpp"

namespace wf::police {

class ProgressBar;

/// The camera as it stood at the end of the last frame: what every piece measures "behind" and "ahead" from.
struct RaceCamera {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  void take(const Rect& camera) {
    x = camera.left;
    y = camera.top;
    width = camera.width();
    height = camera.height();
  }
  double right() const { return x + width; }
};

/// How often the child has used each kind of helped thing in this race. A kind that has been used once is not
/// offered with the hand again, outside the tutorial.
struct HelpTally {
  int ramps = 0;
  int flashes = 0;
  int platform_flashes = 0;
  int junk = 0;
  int repairs = 0;
  int tunnel_signs = 0;
};

/// The robbers that the road has been asked for and has not yet placed.
struct RobberCalls {
  int robbers = 0;              ///< robbers asked for
  int escape_hatches = 0;       ///< hatches asked for by robbers that want to get away
  bool at_cash_machine = true;  ///< the next robber starts at a cash machine
  bool one_after_win = false;   ///< one more robber may come although the level is won
};

/// What the pieces of a race share. The race's controller owns it and hands it to each piece as the piece is made,
/// so that a piece can also be made and tried without a race about it.
struct RaceParts {
  RaceParts();

  RaceCamera camera;
  RacePictures pictures;
  RaceSounds sounds;
  PhysicsWorld physics;
  RoadPlan road;
  HelpTally help;
  RobberCalls calls;
  Particles dust;  ///< the clouds that bursting junk leaves

  bool won = false;     ///< the level is won: nothing more comes but the station
  bool paused = false;  ///< a help pause holds: the car and the robbers stand still
  bool car_in_tunnel = false;
  bool car_on_platform = false;
  bool show_bodies = false;  ///< the desktop build draws physics shapes while this is on; nothing sets it

  /// Empty before the start and after the end of a race.
  Ref<PoliceCar> car;
  Ref<ProgressBar> progress;
};

/// On the desktop build, while `shown`, the shapes of a body.
void draw_physics(Canvas& canvas, World& world, bool shown, const Body& body);

/// Sounds of the race fade with their distance from the middle of the view.
double pan_gain(const RaceCamera& camera, double x);

template <class Base>
Ref<PoliceCar> RaceObject<Base>::car() const {
  return race_->car;
}

template <class Base>
PhysicsWorld& RaceObject<Base>::physics() const {
  return race_->physics;
}

template <class Base>
void RaceObject<Base>::draw_body(Canvas& canvas, const Body& body) const {
  draw_physics(canvas, this->world(), race_->show_bodies, body);
}

}  // namespace wf::police
