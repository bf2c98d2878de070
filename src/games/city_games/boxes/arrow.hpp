#pragma once

#include "games/city_games/boxes/lift.hpp"
#include "interface/buttons/button.hpp"

namespace wf::city_games {

/// A button that drives the lift for as long as it is held. It is grey while the lift faces the other way.
class obj_arrow final : public obj_btn {
 public:
  /// `heading` is 1 for the right arrow and -1 for the left.
  obj_arrow(Ref<obj_arrow_control_ts> lift, int heading) : transport_id(std::move(lift)), heading(heading) {}

  bool greyed() const { return transport_id->heading != heading; }

 private:
  void on_create() override;
  void on_press() override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;

  Ref<obj_arrow_control_ts> transport_id;
  int heading;
};

}  // namespace wf::city_games
