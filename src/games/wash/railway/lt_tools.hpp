#pragma once

#include "games/wash/railway/tools.hpp"

namespace wf::railway_wash {

/// A hand drawn on a tool that moves it as a finger would: it fades in, takes hold, carries the tool and lets go.
struct Demonstration {
  int status = 0;  ///< 0 none; the tools number their steps from 1, the brush waits at -1
  double progress = 0;
  double hand_alpha = 0;
  int hand_frame = 0;

  bool running() const { return status != 0; }
  void start() { *this = {.status = 1}; }
  /// Gives true once the hand is fully shown and pressed.
  bool fade_in();
  /// Moves `pos` a step toward `target`, easing in. Gives true once there.
  bool carry(Vec2& pos, Vec2 target);
  void draw(Canvas& canvas, const Instance& tool, Vec2 at) const;
};

class DemonstratedFoamGun final : public FoamGun {
 public:
  static constexpr std::string_view known_as = "obj_g2_foamgun_lt";
  using FoamGun::FoamGun;

  static constexpr Vec2 target1{630, 115};
  static constexpr Vec2 target2{320, 170};

  Demonstration demo;
  bool light_tutor_script_complete = false;
  bool demonstrated() const { return light_tutor_script_complete; }

 private:
  void on_begin_step() override;
  void on_end_step() override;
  void on_press() override;
  void on_draw(Canvas& canvas) override;
  double loop_fade_seconds() const override { return 0.1; }
};

/// The brush and the sprayer, shown at work once each.
template <class Plain>
class StrokeDemo : public Plain {
 public:
  using Plain::Plain;

  static constexpr double turn_x = StrokeTool::minx + 180;
  Demonstration demo;

 protected:
  void step_demo(bool may_press);
  void on_draw(Canvas& canvas) override {
    this->draw_self(canvas);
    if (demo.running()) demo.draw(canvas, *this, this->pos);
  }

 private:
  double back_x_ = 0;
};

class DemonstratedBrush final : public StrokeDemo<Brush> {
 public:
  static constexpr std::string_view known_as = "obj_g2_brush_lt";
  using StrokeDemo::StrokeDemo;

 private:
  void on_begin_step() override;
  void on_press() override;
};

class DemonstratedSprayer final : public StrokeDemo<WaterSprayer> {
 public:
  static constexpr std::string_view known_as = "obj_g2_water_figater_lt";
  using StrokeDemo::StrokeDemo;
  bool first_click = false;

 private:
  void on_begin_step() override;
  void on_press() override;
};

}  // namespace wf::railway_wash
