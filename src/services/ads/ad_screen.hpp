#pragma once

#include "core/touch/touchable.hpp"
#include "platform/services/ad_service.hpp"

namespace wf {

/// Shows, over everything, what the ad service has on display: the banner in its pale frame, and the demo clip.
/// While a clip plays it takes every press.
class AdScreen final : public mtObj {
 public:
  static constexpr std::string_view known_as = "obj_ad_screen";

 private:
  void on_create() override { persistent = true; }
  void on_step() override;
  void on_present(Canvas& canvas, const Sprite& frame) override;

  const AdService& service() const;
  Rect banner_place() const;
  void draw_banner(Canvas& canvas) const;
  void draw_clip(Canvas& canvas, const Rect& picture) const;

  int clip_frame = 0;
};

}  // namespace wf
