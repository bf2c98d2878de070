/*
 * Offers the way back to town when a game room starts, and withdraws the offer when its timer runs
 * out.
 */
#include "hub/return_button.hpp"

#include "core/effects/effects.hpp"
#include "core/helpers/values.hpp"
#include "core/progress/town.hpp"

namespace wf::hub {
namespace {

constexpr double button_depth = -20000;
constexpr double button_scale = 0.75;
constexpr int games_between_offers = 3;

// From the right edge of the screen.
constexpr double hidden_x = 200;
constexpr double shown_x = -100;

}  // namespace

void obj_notification_btn::on_create() {
  set_sprite(loadSprite("UI/btn_mini_games.png", "spr_minigames_btn"));
  btn_auto_align = false;
  scale = both(button_scale);
  // It is created 200 beyond the right edge and comes to rest 100 inside it.
  tween_x(pos.x, view().right + shown_x, 0.5, easeInOutBack);
  pulse(*this, {.base_scale = button_scale});
}

void obj_notification_btn::slide_out() {
  // It goes back to where it was created, and is destroyed only when the slide is over.
  tween_x(pos.x, start_pos().x, 0.3, easeInOutBack, {this, &Instance::destroy});
}

void obj_notification_controller::on_room_start() {
  const RoomId room = world().room().id;
  if (room == rm_main_menu) world().state<TownVisit>().game_stage = 0;
  if (equals_to_oneof(room, rm_puzzle, rm_wash, rm_g5_repair, rm_g3_fueling) && !resuming_from_pause()) {
    notification_btn_create();
  }
}

void obj_notification_controller::notification_btn_create() {
  const int stage = world().state<TownVisit>().game_stage;
  // Stages 3, 6 and 9 pass. Stage 0 needs its own test, since 0 % 3 is 0 as well.
  if (stage == 0 || stage % games_between_offers != 0) return;
  create<obj_notification_btn>({view().right + hidden_x, view().centre().y}, button_depth);
  // After ten seconds every button that is still there slides out.
  offer.start(seconds(10));
}

void obj_notification_controller::notification_btn_hide() {
  for (auto& button : world().all<obj_notification_btn>()) button.slide_out();
}

}  // namespace wf::hub
