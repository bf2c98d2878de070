#pragma once

#include <array>

#include "games/common/tool_hose.hpp"
#include "games/fuelling/island/nozzle.hpp"

namespace wf::fuelling {

/// The hose behind a nozzle, bending as the nozzle nears the tank; a gulp runs along it at each push.
///
/// For developers tuning its bends: while 1, 2 or 3 is held, the curve's first, middle or far point follows the
/// pointer, and when the key comes up the log says where the point now lies from where the bend would put it.
class NozzleHose final : public ToolHose {
 public:
  static constexpr std::string_view known_as = "island_obj_hose";

  explicit NozzleHose(Ref<BoatNozzle> nozzle);

  bool activated = false;  ///< its nozzle is in the tank
  /// How far the developer has moved each of the curve's three points from where the bend puts them.
  std::array<Vec2, 3> tuned{};
  /// A gulp of fuel sets off along it.
  void pump() {
    if (activated) flowing = true, shift = 0;
  }

  HoseCurve curve() const override;

 private:
  void on_step() override;
  void tune();
  /// The curve as the bend alone lays it, and as the tuning moves it: each point follows the ones before.
  HoseCurve laid(const std::array<Vec2, 3>& moved) const;

  Ref<BoatNozzle> nozzle;
  bool flowing = false;
  std::array<bool, 3> tuning{};
};

}  // namespace wf::fuelling
