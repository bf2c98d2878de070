#pragma once

#include "games/common/lever/tracing_controller.hpp"

namespace wf::greenhouse {

class obj_g4_control;

/// Builds the house, a stage at a time: at once for a vehicle brought from town, and otherwise at a pull of the lever.
class obj_construction final : public GameObject {
 public:
  explicit obj_construction(Ref<obj_g4_control> site);

  int stage = 0;          ///< how many stages are finished
  bool building = false;  ///< a vehicle is at work, or on its way

  bool finished() const;
  /// The room is ready for the child.
  void begin();

 private:
  void on_create() override;
  void on_key(Key key) override;

  void make_layers();
  void make_lever();
  int random_way() const { return random().whole(1, lever_ways); }
  void start_stage();
  void hear_report();
  void end_stage();
  void pay_reward();

  Ref<obj_g4_control> site;
  Ref<obj_tracing_controller> tracing_controller;
  int trig_count = 0;   // reports still awaited
  bool frozen = false;  // by the developer
  Timer until_vehicle{this, &obj_construction::start_stage};
};

}  // namespace wf::greenhouse
