#pragma once

#include "core/game_object.hpp"
#include "core/hoses/hose.hpp"

namespace wf {

/// The hose that trails from a dragged tool, just behind it. It goes when the tool goes. A kind gives its route.
class ToolHose : public GameObject {
 public:
  /// Where it lies now.
  virtual HoseCurve curve() const = 0;

  double shift = 0;  ///< of a flowing hose: how far the liquid has been pumped

 protected:
  /// `picture` names a built-in sprite.
  ToolHose(Ref<Instance> target, std::string_view picture, double width, Hose::Form form = Hose::Form::plain)
      : target(std::move(target)), picture(picture), width(width), form(form) {}

  void on_create() override { hose = Hose(form, builtin(picture), width); }
  void on_end_step() override {
    if (!target) return destroy();
    depth = target->depth + just_behind;
  }
  void on_draw(Canvas& canvas) override {
    if (target) hose.draw(canvas, curve(), alpha, shift);
  }

  Ref<Instance> target;

 private:
  static constexpr double just_behind = 0.1;

  std::string_view picture;
  double width;
  Hose::Form form;
  Hose hose;
};

}  // namespace wf
