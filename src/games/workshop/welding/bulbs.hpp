#pragma once

#include <optional>

#include "games/common/docking_tool.hpp"
#include "games/workshop/welding/sprayer.hpp"

namespace wf::welding {

/// A bulb of paint in the bar at the left. The child carries it to the sprayer's slot; only the vehicle's colour
/// goes in, any other flies home.
class PaintBulb final : public DockingTool {
 public:
  static constexpr std::string_view known_as = "obj_w_bulb";

  PaintBulb(Ref<Sprayer> sprayer, Colour colour);

  const Colour colour;
  /// Whether it holds the vehicle's colour.
  bool fits() const { return sprayer && colour == sprayer->colour; }

  /// From where it is let go to the slot, as far as it may be and still go in.
  static constexpr double slot_reach = 80;

  Vec2 tip() const override { return pos; }
  Vec2 docked_place() const override;
  std::optional<Vec2> wanted_at() const override;
  bool lands() const override;

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void on_guide_end() override;
  void on_taken() override;
  void on_chosen() override;
  void on_docked() override;

  Ref<Sprayer> sprayer;
  Sprite glass;
};

}  // namespace wf::welding
