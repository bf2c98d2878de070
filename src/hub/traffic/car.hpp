#pragma once

#include <optional>

#include "core/touch/touchable.hpp"
#include "hub/town/town.hpp"
#include "hub/traffic/horn.hpp"

namespace wf::hub {

/// One of the little cars of the town. It drives about by itself; held for a moment, it can be carried to a service,
/// to the building site or to any other street.
class obj_main_menu_car : public mtObj {
 public:
  enum class State { driving, pressed, carried, landing };

  VehicleType type() const { return vehicle; }
  State state() const { return doing; }
  bool in_hand() const { return doing == State::pressed || doing == State::carried; }
  const Motorist& motorist() const { return *driver; }
  const Role& role() const { return driver->role; }

  /// Starts again from a spawn point, as a vehicle of any kind.
  void respawn();
  void resume(const SavedCar& saved);
  /// Stands on that point and holds it.
  void put_on(PointId point, VehicleType type);
  /// Sends it on from the front of its queue.
  void call_in() { driver->role.kind = Role::Kind::called; }
  void end_long_press();

 protected:
  /// Where it goes when it is let go with the finger there; nowhere when it has left for the building site.
  virtual void drop(Vec2 place);
  virtual bool slips_from_finger() const;
  /// Its depth for what it is doing now.
  virtual double wanted_depth() const;

  void on_create() override;
  void on_destroy() override;
  void on_press() override;

  void begin_long_press();
  /// Glides to the entrance, or without one to the nearest free point.
  void land(std::optional<PointId> entrance, Vec2 place);
  void stand_for_ever() { driver->freeze = Motorist::for_ever; }
  Roads& roads() const { return world().state<Town>().roads; }

 private:
  void on_begin_step() override;
  void on_step() override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;

  void become(VehicleType type);
  void answer(Motorist::Arrival arrival);
  void stand(const Pose& in_room);
  Pose pose_on_road() const;
  void keep_pressing();
  void pick_up();
  /// Every change of what the car is doing goes through here, so that the camera knows when a car is in hand.
  void change_to(State next);
  void tell_camera(bool held);
  void follow_finger();
  void keep_landing();
  bool kept_waiting() const;
  void draw_halo(Canvas& canvas) const;

  std::optional<Motorist> driver;
  VehicleType vehicle = vehicles::dumper;
  State doing = State::driving;
  Pose pose;  // in the room
  Horn horn;

  int l_pr_cntr = 0;
  Vec2 pressed_at;
  Vec2 grip;  // from the finger to the car
  Pose let_go_at;
  double move_to_point_cntr = 0;
};

/// Whether the child is holding a car, or is about to.
bool car_in_hand(World& world);
/// The car that waits at the front of that queue, if any does.
Ref<obj_main_menu_car> get_car_in_queue(World& world, Service service);
/// Adds cars until the town is as busy as it should be.
void fill_with_cars(World& world);

}  // namespace wf::hub
