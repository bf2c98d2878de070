#pragma once

#include "engine/graphics/particles.hpp"
#include "games/police/race.hpp"

namespace wf::police {

class Robber;
class ProgressBar;

/// The share of the way down that a robber flying into the station has covered at each point of its flight: it
/// rises first, and drops in at the end.
double fly_curve(double t);

/// Toy handcuffs on a chain, thrown from the car's window at a robber, which they pull in.
class Handcuffs final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_handcuffs";

  Handcuffs(RaceParts& race, Ref<PoliceCar> car, Ref<Robber> robber)
      : RaceObject(race), car(std::move(car)), robber(std::move(robber)) {}

  Ref<PoliceCar> car;
  Ref<Robber> robber;
  bool caught = false;
  double share = 0;

 private:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  Vec2 aim() const;

  Sprite chain;
  Sound snd_chain;
};

/// A star that flies from the car to the progress bar for each robber caught.
class CatchStar final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_star";

  CatchStar(RaceParts& race, Ref<PoliceCar> car, Ref<ProgressBar> bar, Ref<Robber> caught)
      : RaceObject(race), car(std::move(car)), bar(std::move(bar)), caught(std::move(caught)) {}

  double share = 0.01;

 private:
  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw(Canvas& /*canvas*/) override {}
  void on_draw_end(Canvas& canvas) override;

  Ref<PoliceCar> car;
  Ref<ProgressBar> bar;
  Ref<Robber> caught;
  Particles sparkles;
  ParticleType sparkle;
};

/// The police station at the end of a level: its doors open for the car, the robbers fly in, and they close.
class PoliceStation final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_p_station";
  using RaceObject::RaceObject;

  bool car_near = false;

  /// Plays the doors shutting, from just before the end of their opening.
  void close();

 private:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_animation_end() override;

  Sound snd_open, snd_close;
};

}  // namespace wf::police
