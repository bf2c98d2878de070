#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game_object.hpp"
#include "games/common/stern_watch.hpp"

namespace wf::island_puzzle {

/// The dock's lift, on which a boat stands while it is put together. It sinks with the boat at the end, and draws
/// the outlines of the boats that stand over it while they still miss parts.
class DockLift final : public GameObject {
 public:
  static constexpr std::string_view skeleton = "island_game/dock/bg_tech_lift.json";

  /// Where a lift that stands in open water fades out, below its middle, so that its legs end in the sea.
  struct Fade {
    double below = 250;
    double soft = 20;
  };
  std::optional<Fade> fade;

  struct Outline {
    Sprite picture;
    Vec2 at;
    double scale = 1;
    Colour tint = colours::white;
  };
  std::vector<Outline> outlines;
  bool outlines_shown = true;

  void sink();

 private:
  void on_create() override;
  void on_animation_end() override;
  void on_draw(Canvas& canvas) override;
};

/// A boat in the dock. It is not drawn in its assembly pose, where the parts and the outline stand for it; at the end
/// it sinks with its lift, swims out to the right with its sound, and counts as out once its stern has left the
/// screen, or once it has swum as far as its animation goes.
class DockBoat final : public GameObject {
 public:
  static constexpr double swimming_speed = 3;

  DockBoat(Sprite skeleton, std::string name, std::string sound_key, Callback on_out)
      : name(std::move(name)), sound_key(std::move(sound_key)), on_out(std::move(on_out)), stern(this->name) {
    set_sprite(std::move(skeleton));
  }

  const std::string name;  ///< the boat's key
  bool always_drawn = false;
  bool out = false;

  void sink();

 private:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw(Canvas& canvas) override;
  void on_draw_end(Canvas& canvas) override;

  bool swimming() const;
  void count_out();

  const std::string sound_key;  ///< whose sound it swims out with
  Callback on_out;
  SternWatch stern;
};

}  // namespace wf::island_puzzle
