/*
 * Builds the parents' room: a row of signboards centred on the board, a way back and the sound
 * switches. The signboards share one base that sets the picture and checks the network before
 * following a plain function pointer; what differs is the label and how it is drawn.
 */
#include "services/parental/parental_room.hpp"

#include "interface/buttons/sound_switches.hpp"
#include "interface/dialogs/dialog.hpp"
#include "interface/text/shared_texts.hpp"
#include "interface/text/text_sprites.hpp"
#include "interface/text/text_table.hpp"
#include "services/parental/links.hpp"

namespace wf {
namespace {

constexpr Vec2 middle_board{512, 384};
constexpr Vec2 board_step{304, 0};
constexpr Vec2 back_place{64, 60};
constexpr double button_depth = -10;

constexpr Vec2 other_games_label{-30, 5};
constexpr int privacy_label_size = 20;
constexpr Vec2 privacy_label_box{216, 76};

}  // namespace

void LinkButton::on_create() {
  btn_auto_align = false;
  set_sprite(builtin(picture));
}

void LinkButton::on_action() {
  if (world().platform().device.online()) return follow_link(world());
  open_dialog(world(), DialogKind::no_inet);
}

RateButton::RateButton() : LinkButton("spr_btn_rate", scr_rate) {}

void RateButton::on_create() {
  // This override replaces the base's, so without the call the board would have no picture.
  LinkButton::on_create();
  spr = spr_text(world(), SharedText::rate_us);
}

OtherGamesButton::OtherGamesButton() : LinkButton("spr_btn_other", open_other_games) {}

void OtherGamesButton::on_create() {
  LinkButton::on_create();
  spr = spr_text(world(), SharedText::other_games);
}

void OtherGamesButton::on_draw(Canvas& canvas) {
  draw_self(canvas);
  // The label is drawn here at its own offset, 30 to the left of the middle and 5 down, and
  // follows the button's scale and tint.
  canvas.draw(spr, placement().to_room(other_games_label), {.scale = scale, .tint = col});
}

PrivacyButton::PrivacyButton() : LinkButton("spr_btn_privacy", scr_privacy) {}

void PrivacyButton::on_create() {
  LinkButton::on_create();
  label = kav_resize(world(), privacy_label_size, loc_text(world(), "privacy_policy"), Lettering::ordinary,
                     privacy_label_box.x, privacy_label_box.y);
  // The member label owns the sprite and spr refers to it, so label must be kept as long as spr is
  // drawn.
  spr = label.get();
}

void enter_parental_room(World& world) {
  const bool with_privacy = world.platform().build != Build::ios;
  // Three boards stand at x 208, 512 and 816; without the privacy board the two stand at 360 and
  // 664, still centred on 512.
  const Vec2 first = middle_board - board_step * (with_privacy ? 1 : 0.5);
  world.create<RateButton>(first, button_depth);
  world.create<OtherGamesButton>(first + board_step, button_depth);
  if (with_privacy) world.create<PrivacyButton>(first + board_step * 2, button_depth);
  world.create<ParentsBackButton>(back_place, button_depth);
  add_sound_switches(world);
}

}  // namespace wf
