#pragma once

#include "games/wash/town/tools/tool.hpp"

namespace wf::wash {

/// A simpler hint than the hint controller's, which the wash does not use at present: a hand takes a tool to a target,
/// and the tool glides back. It stays away from a child who is at work or has foamed before.
class CarryingHint final : public GameObject {
 public:
  static constexpr std::string_view known_as = "wash_help";

  enum class Mode {
    carry,  ///< it moves the tool itself
    touch,  ///< it holds the tool as a finger would
  };

  CarryingHint(Ref<WashTool> carried, Vec2 target, Mode mode = Mode::carry)
      : carried(std::move(carried)), target(target), mode(mode) {}

 private:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw(Canvas& /*canvas*/) override {}
  void on_draw_end(Canvas& canvas) override { draw_self(canvas); }

  void take();
  void put_back();

  Ref<WashTool> carried;
  Vec2 target;
  Mode mode;
  bool carrying = false;
  Timer until_take{this, &CarryingHint::take};
  Timer until_put_back{this, &CarryingHint::put_back};
};

}  // namespace wf::wash
