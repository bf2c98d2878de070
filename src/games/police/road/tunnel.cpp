#include "games/police/road/tunnel.hpp"

#include "games/police/car/car.hpp"
#include "games/police/controller.hpp"
#include "games/police/help.hpp"
#include "games/police/pickups.hpp"

namespace wf::police {
namespace {

constexpr double cover_behind = 1024;
constexpr double exit_watch = 1024;
constexpr double opens_within = 1600;
constexpr double slide = 20;
constexpr Material lid{.friction = 2.1, .group = track_group};
constexpr double sign_behind = 512;
constexpr double untappable_past = 100;
constexpr double help_far = 100;
constexpr double help_near = 0.6;  // of the room's width
constexpr double gear_offset = 40;
constexpr double gear_below = 65;

}  // namespace

Ref<TunnelCover> nearest_cover(World& world, Vec2 point) {
  Ref<TunnelCover> nearest;
  for (TunnelCover& cover : world.all<TunnelCover>()) {
    if (!nearest || distance(cover.pos, point) < distance(nearest->pos, point)) nearest = &cover;
  }
  return nearest;
}

void TunnelCover::on_create() {
  RaceObject::on_create();
  set_sprite(race().spr_luke_1);
}

double TunnelCover::full_length() const {
  const RaceController& control = race();
  return control.spr_luke_1.width() * (length - 2) + 2 * control.spr_luke_0.width();
}

void TunnelCover::build() {
  const double whole = full_length();
  const double end = race().spr_luke_0.width();
  const double h = race().spr_luke_1.height();
  xoffset = whole;
  const double s = left ? -1 : 1;
  mask = Mask::box(left ? Rect{-whole, 0, 0, h} : Rect{0, 0, whole, h});
  body = physics().add_body({.motion = Motion::fixed, .pos = pos});
  const std::array hexagon{
      Vec2{0, 0.95 * h},         Vec2{s * 0.3 * end, 0.6 * h}, Vec2{s * (whole - 0.3 * end), 0.6 * h},
      Vec2{s * whole, 0.95 * h}, Vec2{s * whole, 1.5 * h},     Vec2{0, 1.5 * h}};
  body.add_polygon(hexagon, lid);
  body_removed = false;
}

bool TunnelCover::crossed_by(double x, double top, double bottom) const {
  const Rect box = hit_box().value_or(Rect::at(pos, {}));
  return x >= box.left && x <= box.right && bottom >= box.top && top <= box.bottom;
}

void TunnelCover::on_room_start() {
  if (resuming_from_pause() && !active && xoffset > 0) build();
}

void TunnelCover::on_step() {
  RaceController& control = race();
  if (pos.x < control.cam_x - cover_behind) return destroy();
  const auto car = this->car();
  if (!car) return;
  if (!left && car->pos.x > pos.x - exit_watch) active = car->in_tonel;
  if (!active) return;
  if (!body_removed) {
    body.reset();
    body_removed = true;
  }
  if (xoffset > 0 && (!left || car->pos.x > pos.x - opens_within)) {
    xoffset -= slide;
    if (!snd_open) snd_open = control.sounds.play(RaceSound::tonnel_open);
  }
  if (car->pos.x > pos.x && car->in_tonel != left) car->in_tonel = control.in_tonel = left;
}

void TunnelCover::on_draw(Canvas& canvas) {
  const RaceController& control = race();
  const double g = left ? 1 : -1;
  const Look mirrored{.scale = {g, 1}};
  const double end = control.spr_luke_0.width();
  const double middle = control.spr_luke_1.width();
  for (int i = 0; i < length; ++i) {
    const Sprite& piece = i == 0 ? control.spr_luke_2 : i == length - 1 ? control.spr_luke_0 : control.spr_luke_1;
    const double reach = i == 0 ? 0 : std::clamp(xoffset, end, end + middle * (i - 1));
    canvas.draw(piece, {pos.x - g * reach, pos.y}, mirrored);
  }
  canvas.draw(control.spr_tonel_gear, {pos.x - g * gear_offset, pos.y + gear_below},
              {.scale = {g, 1}, .angle = xoffset});
  draw_physics(canvas, control, body);
}

void TunnelSign::on_create() {
  RaceTapTarget::on_create();
  set_sprite(race().spr_tonel_sign);
  helped = race().tonel_help_cnt != 0 && !in_tutorial();
  mask = Mask::box(Rect::around({}, sprite().size() * 2));
}

void TunnelSign::on_step() {
  RaceController& control = race();
  if (pos.x < control.cam_x - sign_behind) return destroy();
  keep_clear_of_banner(start_pos());
  const auto car = this->car();
  if (car && car->pos.x > pos.x + untappable_past) mt_enable = false;
  if (car && !helped && !help_timer.running()) {
    const double gap = distance(car->pos, pos);
    if (gap > help_far && gap < help_near * world().room().size.x) help_timer.start(1);
  }
}

void TunnelSign::offer_help() {
  const auto car = this->car();
  if (!car || car->stop || !car->robber_finded || pos.x < car->pos.x + help_far) return;
  show_help(in_tutorial() && race().tonel_help_cnt == 0, {-10, 5});
}

void TunnelSign::on_press() {
  RaceController& control = race();
  if (in_tutorial() && control.pause) scr_unpause_after_help(world());
  control.sounds.play(RaceSound::button_tonnel);
  help.destroy();
  ++control.tonel_help_cnt;
  if (const auto cover = nearest_cover(world(), pos)) cover->active = true;
  destroy();
}

}  // namespace wf::police
