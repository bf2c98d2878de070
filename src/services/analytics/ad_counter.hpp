#pragma once

#include "core/game_object.hpp"
#include "platform/services/ad_service.hpp"

namespace wf {

/// Counts and reports the banner's showings and its time on screen.
class BannerCounter final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_metrica_controller";

  void before_banner();
  void after_banner();
  /// An impression; it counts only between the two above.
  void show_banner();
  void no_fill(AdFormat format);

 private:
  void on_create() override { persistent = true; }
  void on_step() override;

  bool banner_vis = false;
  int banner_count = 0;
  int time_banner = 0;  // frames since the last whole minute
  int banner_minute = 0;
};

}  // namespace wf
