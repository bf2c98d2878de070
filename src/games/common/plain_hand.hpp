#pragma once

#include "core/game_object.hpp"

namespace wf {

/// A hand that shows one unhurried gesture and goes: it waits, presses, moves to its target, waits and lets go.
class PlainHand : public GameObject {
 public:
  explicit PlainHand(Vec2 target = {}) : target(target) {}

  Vec2 target;

  virtual void start();

 private:
  void on_create() override;
  void press();
  void release();

  Timer until_press{this, &PlainHand::press};
  Timer until_release{this, &PlainHand::release};
  Timer until_gone{this, [this] { destroy(); }};
};

/// The plain hand of the washes and the fuel station. Only one shows at a time.
class obj_g2_hand final : public PlainHand {
 public:
  using PlainHand::PlainHand;

  void start() override { world().count<obj_g2_hand>() > 1 ? destroy() : PlainHand::start(); }
};

}  // namespace wf
