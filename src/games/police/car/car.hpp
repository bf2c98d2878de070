#pragma once

#include <vector>

#include "engine/graphics/particles.hpp"
#include "games/police/race.hpp"

namespace wf::police {

class RepairButton;
class RoadWheel;
class CounterWheel;

/// The police car: a body on two sprung wheels that drives itself to the right. The child never steers it, but the
/// flashes, ramps and repairs that the child taps change how fast it may go. It also leads the camera, sounds its
/// engine and siren, throws its handcuffs at robbers and lets them out at the station.
class PoliceCar final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_car";
  using RaceObject::RaceObject;

  static constexpr double car_scale = 1.2;
  static constexpr double top_speed = 13;  ///< px a frame

  double normal_speed = top_speed;
  double max_speed = top_speed;
  bool chasing = false;
  bool to_station = false;
  bool broken = false;
  bool slowed = false;
  int slow_counter = 0;
  int slow_time = 0;
  bool boosted = false;
  int boost_counter = 0;
  int boost_timer = 0;
  bool stop = false;
  bool front_col = false;
  bool back_col = false;
  bool grounded = false;
  bool in_tunnel = false;
  std::vector<int> caught_levels;
  int catch_timer = 0;
  int catch_counter = 0;
  int robber_fly_timer = 0;
  int robber_fly_counter = 0;
  Vec2 house;
  std::optional<Vec2> window;
  bool camera_locked = false;
  Vec2 camera_step;
  double furthest_x = 0;  ///< the furthest it has got, and how many frames since it last got further
  int frames_stalled = 0;
  bool hopping = false;  ///< it hops on from where it was stuck, and does not come down onto a robber on its way
  Vec2 pause_speed;
  double pause_speed_img = 1;
  double pause_rot = 0;
  Vec2 prev_speed;

  Body body;
  Ref<RoadWheel> front_wheel, back_wheel;
  Ref<CounterWheel> front_counter_wheel, back_counter_wheel;
  Joint front_joint, back_joint, front_counter_joint, back_counter_joint;
  Ref<RepairButton> repair;

  Sound snd_slow, snd_fast, snd_boosted, snd_broken, snd_alarm;

  /// A flash was tapped: a car that is chasing and not broken speeds up for a while.
  void boost_request();
  /// Builds the four wheels and their joints where the car stands now.
  void build_wheels();
  /// The damage that the repair gauge shows, 0 to 1.
  double damage() const;
  double speed() const { return length(body.velocity()); }
  Vec2 velocity() const { return body.velocity(); }
  void set_velocity(Vec2 velocity) { body.set_velocity(velocity); }
  /// Turns off the two motors that drive it.
  void switch_off_motors();
  /// "idle" while chasing, or "idle4" when it is broken.
  void show_chase();
  /// Saves how the car moves as a help pause begins, and gives it back when it ends.
  void hold_for_pause();
  void release_after_pause();

 private:
  void on_create() override;
  void on_destroy() override;
  void on_room_start() override;
  void on_room_end() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw(Canvas& canvas) override;
  void on_draw_end(Canvas& canvas) override;

  void build_body();
  void follow_with_camera();
  void hop_if_stuck();
  bool ramp_pushes() const;
  void limit_speed();
  void play_engine();
  void play_siren();
  void catch_check();
  void unload();
  void read_bones();
  void leave_race();

  std::optional<Vec2> wheel_at_front;
  std::optional<Vec2> wheel_at_back;
  std::optional<Vec2> paused_at;
  Particles exhaust;
  ParticleType smoke, flare, cloud, dust;
  Timer until_leaving{this, &PoliceCar::leave_race};
};

/// A road wheel of the car, which feels whether it stands on the road.
class RoadWheel final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_wheel";

  explicit RoadWheel(RaceParts& race, bool back) : RaceObject(race), back(back) {}

  const bool back;
  Body body;

 private:
  void on_destroy() override { body.reset(); }
  void on_end_step() override;
  void on_draw(Canvas& canvas) override;
};

/// A wheel that touches nothing: its motor turns against the driven road wheel's, so that the two motors' pull on the
/// car's body cancels, and the car does not rear up.
class CounterWheel final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_antiwheel";
  using RaceObject::RaceObject;

  Body body;

 private:
  void on_destroy() override { body.reset(); }
  void on_draw(Canvas& canvas) override;
};

}  // namespace wf::police
