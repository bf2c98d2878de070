/*
 * Shows a promoted picture in the town from time to time. The scheduler waits for the service,
 * then checks the conditions on a timer; when they hold it creates a present and sets no timer
 * itself. The present arrives, waits, leaves and is destroyed, and its destruction calls back to
 * the scheduler, which starts the pause before the next check.
 */
#include "services/promotion/promotion.hpp"

#include "platform/services/outside_services.hpp"

namespace wf {
namespace {

constexpr std::string_view arriving = "0_action_0";
constexpr std::string_view waiting = "0_action_0_";
constexpr std::string_view leaving = "0_action_1";

constexpr double icon_depth = -11111;
constexpr double picture_side = 88;

// In seconds.
constexpr double after_entry = 1;
constexpr double after_ready = 2;
constexpr double between_checks = 5;

}  // namespace

void PromotionPresent::on_create() {
  // Replaces the depth of 0 that the scheduler passes in.
  depth = icon_depth;
  set_sprite(builtin("spr_vantel_obj"));
  figure.play(arriving);
  if (!promotion.image.empty()) spr_asset = world().graphics().load_picture(promotion.image);
  // The life is counted from creation, so it includes the arrival.
  life.start(seconds(promotion.life));
}

void PromotionPresent::leave() { figure.play(leaving); }

void PromotionPresent::on_animation_end() {
  // The object goes when the leaving animation has ended, not when its life runs out.
  if (figure.animation() == leaving) destroy();
  if (figure.animation() == arriving) figure.play(waiting);
}

void PromotionPresent::on_press() {
  constexpr std::string_view playing_notice = "IT IS PLAY ADS";
  const Platform& platform = world().platform();
  if (!promotion.playing) {
    platform.services.store.open_link(promotion.link);
  } else if (world().desktop()) {
    platform.device.toast(playing_notice);
  } else {
    platform.journal.log(playing_notice);
  }
}

void PromotionPresent::on_draw(Canvas& canvas) {
  draw_self(canvas);
  const auto box = figure.bone("present", placement());
  // Without the bone's box or a loaded picture, the figure is shown alone.
  if (!box || !spr_asset) return;
  const Sprite picture = spr_asset.get();
  // The longer side is fitted to 88: a picture of 176 by 100 gets 0.5 and becomes 88 by 50, before
  // the bone's own scale.
  const double fit = picture_side / std::max(picture.width(), picture.height());
  canvas.draw(picture, box->pos, {.scale = box->scale * fit, .angle = box->angle});
}

void PromotionScheduler::on_create() {
  persistent = true;
  world().platform().services.store.initialise_promotion(Callback(this, &PromotionScheduler::hear_ready));
}

void PromotionScheduler::hear_ready() {
  initialize = true;
  next_check.start(seconds(after_ready));
}

void PromotionScheduler::on_room_start() {
  if (world().in_room(rm_main_menu)) next_check.start(seconds(after_entry));
}

void PromotionScheduler::check() {
  const Platform& platform = world().platform();
  const auto& promotion = platform.services.store.promotion();
  if (!initialize || !world().in_room(rm_main_menu) || !platform.device.online() || !switches().ad || !promotion) {
    return next_check.start(seconds(between_checks));
  }
  // The pause is copied into the callback, which runs after this method and its reference have
  // ended.
  const Callback rest{this, [this, pause = promotion->pause] { next_check.start(seconds(pause)); }};
  create<PromotionPresent>(world().room().size / 2, 0, *promotion, rest);
}

}  // namespace wf
