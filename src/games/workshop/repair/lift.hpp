#pragma once

#include "core/game_object.hpp"

namespace wf::workshop {

/// The platform on which the vehicle stands, raised, until it is mended.
class obj_g5_lift final : public GameObject {
 public:
  static constexpr double maxPos = 46;

  double height = maxPos;  ///< of the platform above its lowest place

  /// Sinks into the floor with what stands on it.
  void lower(Ref<Instance> load, Callback when_down);

 private:
  enum class Move { raising, resting, lowering };

  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  Sprite platform;
  Move move = Move::raising;
  Ref<Instance> target;
  Callback on_down;
};

}  // namespace wf::workshop
