#pragma once

#include "core/endings/interstitials.hpp"

namespace wf {

/// An ending without gates: foam covers the screen, holds for an interstitial, and clears again.
class FoamEnding final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_win_end";
  /// `next_stage` runs while the screen is covered.
  explicit FoamEnding(Callback next_stage = {}) : next_stage(std::move(next_stage)) {}

 private:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override { destroy(); }
  void on_destroy() override { jingle.stop(); }
  void go_on();

  Callback next_stage;
  OwnedSprite foam;
  Sound jingle;
  bool held = false;
  AdBreak ad_break{this, [this] { go_on(); }};
};

}  // namespace wf
