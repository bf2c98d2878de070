#pragma once

#include "core/game_object.hpp"

/// The hint hand of the ship's cabin: it shows a tap on a marker, or carries one marker's picture to another, and
/// then has the cabin arm its next hint, so that the hints repeat until the cabin cancels them.
namespace wf {

/// A place that the cabin's hand points at: it only carries a picture and a position.
class CabinMarker final : public obj_empty {
 public:
  static constexpr std::string_view known_as = "island_obj_htarget";

  using obj_empty::obj_empty;
};

class CabinHand final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_hand";

  static constexpr double hand_depth = -120;

  Ref<CabinMarker> from;  ///< where a drag starts; none for a tap
  Ref<CabinMarker> to;    ///< what is tapped, or where the drag ends
  /// A tap waits a tenth of it in frames before it presses; a drag moves a tenth of it in pixels a frame.
  double hand_speed = 200;
  int state = -1;  ///< -1 appearing, 0 ready to act, 1 acting
  int mode = 0;    ///< 1 a tap, 2 a drag, which carries the picture of `from`
  bool show = false;
  bool hide = false;
  bool pressing = false;  ///< it shows the pressing picture

 private:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  void start_tap();
  void start_drag();
  void pressed();
  void lifted();
  void carry_off();
  void finish();

  Sprite open_picture;
  Sprite pressing_picture;
  Timer until_press{this, &CabinHand::pressed};
  Timer until_lift{this, &CabinHand::lifted};
  Timer until_carry{this, &CabinHand::carry_off};
  Timer until_done{this, &CabinHand::finish};
};

/// A tap hint on the target.
int island_scr_show_help_self(World& world, const Ref<CabinMarker>& target);
/// A drag hint from `start` to the target.
int island_scr_show_help_from(World& world, const Ref<CabinMarker>& target, const Ref<CabinMarker>& start);
/// The cabin's next hint after its usual wait; in another room only a line in the log.
int island_scr_set_help(World& world);
/// No more hints, and every cabin hand goes; in another room only a line in the log, and the hands go.
int island_scr_reset_help(World& world);

}  // namespace wf
