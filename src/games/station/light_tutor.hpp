#pragma once

#include "games/station/controller.hpp"

namespace wf::station {

/// The station's clip as the child first meets it. Once the opening line has been said, a hand taps the middle of
/// the screen and the clip moves on by itself; from then on the child taps, and hints with a voice come sooner. Its
/// end clears the station's first run for good. It lies in front of everything, and hears only touches on itself.
class DemonstratedClip final : public ClipController {
 public:
  static constexpr std::string_view known_as = "obj_gbuild_controll_lt";

  void action_finished() override;

 private:
  void on_create() override;
  void on_global_press() override {}
  void on_press() override { tap(); }

  void show_hint() override;
  void speak_opening() override;
  void show_demonstration();
  void tap_for_the_child();

  Timer demonstration_hand{this, &DemonstratedClip::show_demonstration};
  Timer demonstration_tap{this, &DemonstratedClip::tap_for_the_child};
};

}  // namespace wf::station
