#pragma once

#include <array>
#include <string>

#include "campaigns/railway/drag_hand.hpp"
#include "games/train_driver/cab.hpp"
#include "games/train_driver/shapes.hpp"

namespace wf::driver {

/// The train driver. The child pushes the throttle to drive along the track; the train slows by itself in front of
/// a depot with two doors, each marked with a shape, and the cab's panel shows the shape to look for. The child turns
/// left or right to the door with that shape: a wrong door backs the train out to choose again, the right one opens,
/// and the railway's chain goes on.
class DrivingController final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_driver_controller";
  static constexpr int max_distance = 204;  ///< frames of track before the train heads for the depot
  static constexpr double max_speed = 1;
  /// The middle of the cab's panel, where the shape to look for shows, and the radius of its round screen.
  static constexpr Vec2 panel_place{495, 485};
  static constexpr double panel_screen_radius = 72;

  std::array<int, 2> doors{};  ///< the shapes of the left and the right door
  int true_way_index = 0;      ///< 0 the left door, 1 the right one
  int true_figure = 0;
  std::string true_anim_action;

  int traveled_distance = 0;
  double lever_percent = 0;
  double current_speed = 0;
  Ref<obj_snd> engine_sound;
  bool engine_high_speed = false;
  bool need_stop = false;      ///< the train has reached the fork
  bool door_chosen = false;    ///< the right door has been chosen
  int panel_figure_index = 0;  ///< the shape that the panel shows while the train drives
  int figure_color_index = 0;
  double figure_scale = 1;
  bool figure_can_blink = false;
  int figure_blink_way = -1;
  bool pointer_can_show = false;
  double pointer_y = 0;
  bool anim_down = true;

  Ref<ScenePicture> depo_obj;  ///< the view through the windscreen
  Ref<Throttle> lever;
  std::array<Ref<TurnButton>, 2> buttons;  ///< left and right

  /// The view has played an animation to its end.
  void scene_animation_end(ScenePicture& scene);
  /// A button has been pressed while no turn is under way.
  void turn(TurnButton& button);
  void lever_taken();
  void lever_released();
  /// Where the pointing hand's fingertip is while it bobs over the panel.
  Vec2 pointer_tip() const;

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void on_key(Key key) override;

  bool first_run() const;
  void choose_doors();
  void build_cab();
  void show_doors();

  void drive();
  void roll_to_fork();
  void play_engine();
  void silence_engine();
  void start_engine_loop();
  void reach_fork();
  void stand_at_fork();
  void move_pointer();
  void pulse_figure();

  void start_voice_spoken();
  void next_panel_figure();
  void start_figure_pulse();
  void demonstrate_lever();
  void demonstration_gone();
  void offer_lever();
  void tutor_at_fork();
  void press_for_child();
  void offer_button();

  void set_buttons(bool enabled);
  TurnButton& true_button() const { return *buttons.at(static_cast<std::size_t>(true_way_index)); }

  std::array<Sprite, shape_count> panel_pictures;
  Sprite pointer_picture;
  bool fork_reached = false;

  Timer panel_cycle{this, &DrivingController::next_panel_figure};
  Timer figure_pulse{this, &DrivingController::start_figure_pulse};
  Timer lever_demonstration{this, &DrivingController::demonstrate_lever};
  Timer lever_hint{this, &DrivingController::offer_lever};
  Timer fork_tutor{this, &DrivingController::tutor_at_fork};
  Timer button_hint{this, &DrivingController::offer_button};
  Timer game_press{this, &DrivingController::press_for_child};
  Timer pointer_time{this, [this] { pointer_can_show = false; }};
};

/// The room of the train driver.
void add_driver_rooms(World& world);

}  // namespace wf::driver
