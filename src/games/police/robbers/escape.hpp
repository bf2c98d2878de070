#pragma once

#include "games/police/race.hpp"

namespace wf::police {

class Robber;

/// A round hatch in the road: a robber pops out of one, and another may drop into one to get away.
class Hatch final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_luke";
  using RaceObject::RaceObject;

  bool start = false;  ///< a robber waits inside to jump out
  Ref<Robber> robber;
  /// An escape hatch that a robber runs to.
  bool awaiting = false;
  Sound snd_open, snd_close;

  /// Shuts after the robber that dropped in, and asks for another robber once it is shut.
  void close(bool ask_for_robber = true);
  /// It is shutting, and will then ask for a robber.
  bool closing() const { return closing_ && ask_when_shut; }

 private:
  void on_create() override;
  void on_destroy() override;
  void on_room_end() override;
  void on_step() override;
  void on_animation_end() override;

  bool closing_ = false;
  bool ask_when_shut = true;
};

/// A friendly little helicopter that comes for a robber who has run far ahead, and flies off with it.
class Helicopter final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_copter";

  explicit Helicopter(RaceParts& race, Ref<Robber> robber) : RaceObject(race), robber(std::move(robber)) {}

  /// Leaves, whether or not it has its robber.
  void fly_away();
  bool leaving() const { return leaving_; }

 private:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_animation_end() override;

  Ref<Robber> robber;
  bool arrived = false;
  bool leaving_ = false;
  Sound snd_appear, snd_idle, snd_away;
};

}  // namespace wf::police
