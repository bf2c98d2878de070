#pragma once

#include <vector>

#include "core/touch/touchable.hpp"
#include "engine/world/kind.hpp"

/// The lever episode: the scene plays by itself up to a stop and waits there; while the child holds the lever over to
/// the side that drives it, it steps on a frame at a time, and held the other way it steps back, never past the stop.
/// At the stop's continue frame it plays on by itself. Each stop is driven from the other side than the one before.
namespace wf::station {

class Lever;

/// The frames at which a lever-driven layer of a stage waits, and those at which it goes on by itself.
struct LeverStops {
  std::vector<int> pos_stop;
  std::vector<int> pos_continue;
};
LeverStops lever_stops(int building, int stage);

/// A layer of the scene that the lever drives. As the first, its end is the end of the episode.
class LeverLayer : public GameObject {
 public:
  bool under_lever = false;  ///< waiting at a stop, under the lever
  std::vector<int> pos_stop;
  std::vector<int> pos_continue;

  int frame() const;
  /// One frame on, or back.
  void step_by(int frames);
  /// Plays on by itself, and forgets the stop it has passed.
  void pass_stop();

 protected:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;

  /// Where the lever keeps this layer.
  virtual void make_known(Lever& lever);
};

/// Every lever-driven layer answers to the design's name of the first, from which the others derive.
inline const KindFamily lever_layers{typeid(LeverLayer), "obj_anim_interactive_richag"};

/// The scene's first lever-driven layer.
class FirstLeverLayer final : public LeverLayer {
 public:
  static constexpr std::string_view known_as = "obj_anim_interactive_richag";
};

/// The second and the third: they wait and move with the first, and their ends end nothing.
class SecondLeverLayer final : public LeverLayer {
 public:
  static constexpr std::string_view known_as = "obj_anim_interactive_richag_2";

 private:
  void on_animation_end() override;
  void make_known(Lever& lever) override;
};
class ThirdLeverLayer final : public LeverLayer {
 public:
  static constexpr std::string_view known_as = "obj_anim_interactive_richag_3";

 private:
  void on_animation_end() override;
  void make_known(Lever& lever) override;
};

class Lever final : public mtObj {
 public:
  static constexpr std::string_view known_as = "obj_richag";

  int push = 0;                   ///< 1 towards the left, -1 towards the right, 0 none
  int driving_push = 1;           ///< the push that drives the scene on
  int tutor_push = 0;             ///< the light tutor's push
  Ref<LeverLayer> first_waiting;  ///< the first layer while it waits
  Ref<LeverLayer> second_waiting;
  Ref<LeverLayer> third_waiting;

  Timer hint_timer{this, &Lever::give_hint};
  Timer tutor_timer{this, &Lever::tutor};

 private:
  void on_create() override;
  void on_step() override;
  void on_press() override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;

  void drive();
  void pass_stop();
  int side_of_finger() const { return mt_mouse.x > pos.x ? -1 : 1; }
  void show_drag_hint();
  void give_hint();
  void tutor();

  Sprite spr_1;
  Sprite spr_2;
};

}  // namespace wf::station
