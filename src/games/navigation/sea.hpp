#pragma once

#include "games/navigation/targets.hpp"

namespace wf::navigation {

/// One of the two seas, 1400 px wide, with its waves and its band of haze on the horizon.
class Sea final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_g5_sea";

  static constexpr double width = 1400;

  Ref<MovingPicture> sea_wave;
  Ref<MovingPicture> sea_fog;

  /// It and its layers move sideways together.
  void shift(double dx);

 private:
  void on_create() override;
  void on_draw(Canvas& canvas) override;
};

}  // namespace wf::navigation
