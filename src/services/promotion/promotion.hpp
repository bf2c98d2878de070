#pragma once

#include "core/touch/touchable.hpp"
#include "platform/services/service_settings.hpp"

namespace wf {

/// A present that pops up in the town for a while. A tap on it opens the promoted game's page.
class PromotionPresent final : public mtObj {
 public:
  static constexpr std::string_view known_as = "obj_vantel";

  PromotionPresent(ServiceSettings::Promotion promotion, Callback on_gone)
      : promotion(std::move(promotion)), on_gone(std::move(on_gone)) {}

 private:
  void on_create() override;
  void on_destroy() override { on_gone(); }
  void on_room_end() override { destroy(); }
  void on_animation_end() override;
  void on_press() override;
  void on_draw(Canvas& canvas) override;
  void leave();

  ServiceSettings::Promotion promotion;
  Callback on_gone;
  OwnedSprite spr_asset;
  Timer life{this, &PromotionPresent::leave};
};

/// Decides when the present may appear: only in the town, online, with ads on and something to promote.
class PromotionScheduler final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_vantel_control";

 private:
  void on_create() override;
  void on_room_start() override;
  void hear_ready();
  void check();

  bool initialize = false;  ///< the service is ready
  Timer next_check{this, &PromotionScheduler::check};
};

}  // namespace wf
