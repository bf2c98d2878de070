/*
 * Opens and closes the dialog window together with all that belongs to it. The frame takes its
 * place in front, adds a screen locker and, if it may be dismissed, a close button, and is filled
 * when a timer fires.
 */
#include "interface/dialogs/dialog.hpp"

#include "core/touch/screen_locker.hpp"
#include "interface/buttons/common_buttons.hpp"
#include "interface/dialogs/contents.hpp"

namespace wf {
namespace {

constexpr double frame_scale = 0.9;
constexpr double depth_margin = 10;
constexpr double toast_rest_seconds = 3;

}  // namespace

void obj_dlg::on_create() {
  const bool dismissible = name != DialogKind::start_lang;
  const Placement stage = dialog_stage(world());
  set_sprite(loadSprite("UI/dlg/spr_base_dlg7_7.png", "spr_base_dlg7_7"));
  pos = stage.pos;
  scale = stage.scale * (dismissible ? frame_scale : 1);
  depth = front_depth(world()) - depth_margin;
  track_back_key = dismissible;

  const Callback close = dismissible ? Callback{this, &obj_dlg::on_back_key} : Callback{};
  const auto locker = create<obj_screen_locker>({}, 0, close);
  // Right behind the frame, yet still in front of what was there before, thanks to the margin of
  // 10.
  locker->depth = depth + 1;
  parts.emplace_back(locker);
  if (dismissible) parts.emplace_back(add_close_button(*this, close));
  until_filled.start(1);
}

void obj_dlg::fill() { std::ranges::copy(get_dialog(*this), std::back_inserter(parts)); }

void obj_dlg::on_destroy() {
  // The parts are separate instances, so destroying the frame must take them along.
  for (const auto& part : parts) part.destroy();
}

void obj_dlg::on_back_key() { close_dialogs(world()); }

void obj_dlg::toast_no_network() {
  if (toast_rest.running()) return;
  world().platform().device.toast("Check your network connection");
  toast_rest.start(seconds(toast_rest_seconds));
}

Ref<obj_dlg> open_dialog(World& world, DialogKind kind) { return world.create<obj_dlg>({}, 0, kind); }

void close_dialogs(World& world) { world.destroy_all<obj_dlg>(); }

}  // namespace wf
