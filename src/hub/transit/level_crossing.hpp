#pragma once

#include "core/game_object.hpp"
#include "hub/transit/timetable.hpp"

namespace wf::hub {

/// The train, as it shows where its crossing has it.
class obj_main_menu_train final : public GameObject {
 public:
  void show(const Shuttle& trip);

 private:
  void on_create() override { set_sprite(builtin("spr_menu_train")); }
};

/// The barrier where the railway crosses the road, and the train that it closes for. When the train starts, and what
/// comes of its arrival, is left to the kinds derived from it.
class LevelCrossing : public GameObject {
 public:
  static constexpr Vec2 place{958, 396};
  static constexpr double usual_depth = -4002;

  const RailwayState& state() const { return railway; }
  bool open() const { return railway.open_wanted && railway.arm_raised; }

 protected:
  virtual void on_time_to_close() { toggle(); }
  virtual void on_road_clear() {}
  virtual void on_arm_down() {}
  virtual void on_arm_up() = 0;
  virtual void on_train_at_station() {}

  void on_create() override;

  void toggle();
  void wait_for_next_train() { alarm.start(seconds(random().whole(30, 60))); }

  RailwayState railway;
  Timer alarm{this, &LevelCrossing::on_time_to_close};

 private:
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  void lower_arm();
  void raise_arm();

  Ref<obj_main_menu_train> train;
  int light_cntr = 0;
};

/// The town's crossing. Its train brings the railway event to the station, and waits there until that is done.
class obj_main_menu_rail_barrier final : public LevelCrossing {
 private:
  void on_create() override;
  void on_room_end() override;
  void on_time_to_close() override;
  void on_arm_down() override;
  void on_arm_up() override;
  void on_train_at_station() override;
};

/// Whether cars may be on the rails.
bool crossing_open(World& world);

}  // namespace wf::hub
