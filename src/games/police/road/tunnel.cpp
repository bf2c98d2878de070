/*
 * Runs the covers that slide off a tunnel's ends and the sign that opens one. A press on the sign
 * activates the nearest cover, which drops its body at once and then slides open over many steps.
 * A cover with left set takes the car into the tunnel; the other kind follows the car's own state
 * and lets it out. build has to run before a cover can carry anything or be seen closed.
 */
#include "games/police/road/tunnel.hpp"

#include "games/police/car/car.hpp"
#include "games/police/help.hpp"
#include "games/police/parts.hpp"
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

void TunnelCover::on_create() { set_sprite(race().pictures.cover_middle); }

// Counts both end pieces at the loose end's width; the other length - 2 pieces are middles.
double TunnelCover::full_length() const {
  const RaceParts& control = race();
  return control.pictures.cover_middle.width() * (length - 2) + 2 * control.pictures.cover_loose_end.width();
}

void TunnelCover::build() {
  const double whole = full_length();
  const double end = race().pictures.cover_loose_end.width();
  const double h = race().pictures.cover_middle.height();
  // The offset is the length still covered: the full length is closed, and on_step counts it down.
  slide_offset = whole;
  const double s = left ? -1 : 1;
  mask = Mask::box(left ? Rect{-whole, 0, 0, h} : Rect{0, 0, whole, h});
  body = physics().add_body({.motion = Motion::fixed, .pos = pos});
  // The top climbs from 0.95 h at either end to 0.6 h along the middle, so the lid meets the road
  // with a slope instead of a step. s mirrors it to the side on which the cover lies.
  const std::array hexagon{
      Vec2{0, 0.95 * h},         Vec2{s * 0.3 * end, 0.6 * h}, Vec2{s * (whole - 0.3 * end), 0.6 * h},
      Vec2{s * whole, 0.95 * h}, Vec2{s * whole, 1.5 * h},     Vec2{0, 1.5 * h}};
  body.add_polygon(hexagon, lid);
  body_removed = false;
}

bool TunnelCover::crossed_by(double x, double top, double bottom) const {
  // Without a hit box, an empty one at pos stands in, and only a line through that very point
  // counts.
  const Rect box = hit_box().value_or(Rect::at(pos, {}));
  return x >= box.left && x <= box.right && bottom >= box.top && top <= box.bottom;
}

void TunnelCover::on_room_start() {
  // A cover that is already active has given up its body; building it again would block the way
  // and close the slide.
  if (resuming_from_pause() && !active && slide_offset > 0) build();
}

void TunnelCover::on_step() {
  RaceParts& control = race();
  if (pos.x < control.camera.x - cover_behind) return destroy();
  const auto car = this->car();
  if (!car) return;
  // From 1024 px before this cover onwards, it is active just while the car is in the tunnel, so
  // it stays shut for a car on the upper road.
  if (!left && car->pos.x > pos.x - exit_watch) active = car->in_tunnel;
  if (!active) return;
  // The body goes in the first active step, so the way is free before the picture has finished
  // sliding.
  if (!body_removed) {
    body.reset();
    body_removed = true;
  }
  // A cover with left set waits until the car is within 1600 px. At 20 px a step, 1000 px of cover
  // take 50 steps.
  if (slide_offset > 0 && (!left || car->pos.x > pos.x - opens_within)) {
    slide_offset -= slide;
    if (!snd_open) snd_open = control.sounds.play(RaceSound::tunnel_open);
  }
  if (car->pos.x > pos.x && car->in_tunnel != left) car->in_tunnel = control.car_in_tunnel = left;
}

void TunnelCover::on_draw(Canvas& canvas) {
  const RaceParts& control = race();
  const double g = left ? 1 : -1;
  const Look mirrored{.scale = {g, 1}};
  const double end = control.pictures.cover_loose_end.width();
  const double middle = control.pictures.cover_middle.width();
  for (int i = 0; i < length; ++i) {
    const Sprite& piece = i == 0            ? control.pictures.cover_fixed_end
                          : i == length - 1 ? control.pictures.cover_loose_end
                                            : control.pictures.cover_middle;
    // Each piece stays at its closed place until the shrinking offset reaches it, then moves along
    // with it. With ends of 50 px and middles of 100, piece 3 belongs at 250; at an offset of 180
    // it is drawn at 180, while piece 2 is still at 150.
    const double reach = i == 0 ? 0 : std::clamp(slide_offset, end, end + middle * (i - 1));
    canvas.draw(piece, {pos.x - g * reach, pos.y}, mirrored);
  }
  canvas.draw(control.pictures.gear, {pos.x - g * gear_offset, pos.y + gear_below},
              {.scale = {g, 1}, .angle = slide_offset});
  draw_body(canvas, body);
}

void TunnelSign::on_create() {
  RaceTapTarget::on_create();
  set_sprite(race().pictures.tunnel_sign);
  // Once any sign has been pressed, new signs outside the tutorial count as already explained.
  helped = race().help.tunnel_signs != 0 && !in_tutorial();
  mask = Mask::box(Rect::around({}, sprite().size() * 2));
}

void TunnelSign::on_step() {
  RaceParts& control = race();
  if (pos.x < control.camera.x - sign_behind) return destroy();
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
  // Help needs a moving car in the chase and a sign at least 100 px ahead of it.
  if (!car || car->stop || !car->chasing || pos.x < car->pos.x + help_far) return;
  show_help(in_tutorial() && race().help.tunnel_signs == 0, {-10, 5});
}

void TunnelSign::on_press() {
  RaceParts& control = race();
  if (in_tutorial() && control.paused) end_help_pause(world(), race());
  control.sounds.play(RaceSound::tunnel_button);
  help.destroy();
  ++control.help.tunnel_signs;
  // With no cover in the world, the press still counts and uses up the sign.
  if (const auto cover = nearest_cover(world(), pos)) cover->active = true;
  destroy();
}

}  // namespace wf::police
