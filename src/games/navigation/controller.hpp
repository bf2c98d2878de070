#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "campaigns/island/cabin_hand.hpp"
#include "games/navigation/sea_chart.hpp"
#include "games/navigation/ship.hpp"
#include "games/navigation/targets.hpp"
#include "interface/pause/pause_button.hpp"

/// Steering the ship into port, the last game of the island's chain. The child sits in the cabin and looks out over
/// the sea; barriers come one after another, to be steered round with a swipe, and boats that wait in the way until
/// the horn sends them on. After the last the ship turns towards the port and sails in.
namespace wf::navigation {

class Voyage final : public mtObj {
 public:
  static constexpr std::string_view known_as = "island_obj_g5_control";

  static constexpr double default_distance_to_target = 0.42;
  static constexpr double target_y_position = 210;
  static constexpr int swipe_length = 50;

  struct Help {
    bool show = false;  ///< a hint runs for the current target
    double start = 0;   ///< the nearness from which hints begin
  };
  struct LightTutor {
    int help_barrier_count = 0;  ///< 1 while the first demonstration of a turn is still to come
    int help_boat_count = 0;     ///< 1 while the first demonstration of the horn is still to come
  };

  std::string targets_to_come;  ///< the letters of the targets still to come
  Ref<NavigationTarget> target;
  int target_count = 0;
  int target_side = 0;
  double passed_distance = 0;  ///< how far from the middle a target must be carried aside for the next to come
  Lanes ship_position;
  Ref<Sea> sea_1;
  Ref<Port> port;
  Ref<Ship> ship;
  std::vector<std::string> barrier_names;
  std::vector<Sprite> ships_sprites_list;
  std::map<std::string, Sprite> barriers_sprites_map;
  Help help;
  double help_time = 4;  ///< seconds between hints
  LightTutor light_tutor;
  std::optional<double> pressed_mouse_x;
  int hands_shown = 0;  ///< hands shown for the current target

  bool steering_tutorial_due() const;
  bool horn_tutorial_due() const;
  bool is_first_barrier() const { return false; }
  bool is_first_boat() const { return steering_tutorial_due() && light_tutor.help_boat_count == 1; }
  bool target_is_port() const { return target && target.get() == port.get(); }
  void show_help();
  void hide_help();
  void remove_pause_button();
  /// The next hand comes after the pause between hints, once the last has gone.
  void arm_hint();
  /// No hand until the next is armed; the pause between hints grows.
  void cancel_hints();

  Timer hint_timer{this, &Voyage::show_hand};

 private:
  void on_create() override;
  void on_step() override;
  void on_global_press() override;
  void on_release() override;
  void on_key(Key key) override;

  void load_pictures();
  void reveal_first_target();
  void create_target();
  double placement_x();
  bool target_ahead() const;
  void change_target();
  void turn_to_port();
  void judge_swipe();
  void show_hand();
  void turn_for_child();
  void hoot_for_child();
  void reach_port();

  Ref<obj_PauseBtn> pause_button;
  Timer reveal{this, &Voyage::reveal_first_target};
  Timer auto_turn{this, &Voyage::turn_for_child};
  Timer auto_horn{this, &Voyage::hoot_for_child};
};

/// The cabin's room, which runs at 60 frames a second. The island's cabin hand arms and cancels its hints through it.
void add_navigation_rooms(World& world);

}  // namespace wf::navigation
