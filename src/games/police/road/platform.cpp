/*
 * Runs the pieces of a raised road. A piece picks its picture when created, and its body is built
 * separately, once its angle is set. In each step a piece compares itself with the car: it nudges
 * it up a rising ramp, counts frames without progress or, as a trigger, watches the gap. A fall or
 * a long stall ends in switch_section_off, whose flags also keep the bodies from coming back after
 * a pause.
 */
#include "games/police/road/platform.hpp"

#include "games/police/car/car.hpp"
#include "games/police/parts.hpp"

namespace wf::police {
namespace {

constexpr double behind = 512;
constexpr std::array<Vec2, 4> plate{{{-100, 0}, {100, 0}, {100, 14}, {-100, 14}}};
constexpr Material plate_material{.friction = 2.1, .group = track_group};
constexpr double push_reach = 150;
constexpr double least_speed = 3;
constexpr double watch_reach = 130;
constexpr double stuck_after = 3;  // seconds
constexpr double gap_reach = 200;
constexpr double gear_along = 0.52;  // of the plate's width, from its middle to its lower end

}  // namespace

Ref<PlatformPiece> nearest_platform(World& world, Vec2 point) {
  Ref<PlatformPiece> nearest;
  for (PlatformPiece& piece : world.all<PlatformPiece>()) {
    if (!nearest || distance(piece.pos, point) < distance(nearest->pos, point)) nearest = &piece;
  }
  return nearest;
}

void PlatformPiece::on_create() {
  const RaceParts& control = race();
  switch (type) {
    case PlatformType::platform:
    case PlatformType::ramp: set_sprite(control.pictures.plate); break;
    case PlatformType::pillar: set_sprite(control.pictures.pillar); break;
    case PlatformType::trigger: break;
  }
}

// Pillars, triggers and pieces that were switched off get no body. The body takes the angle it
// finds here, so set the angle first.
void PlatformPiece::build_body() {
  if (deactivate || (type != PlatformType::platform && type != PlatformType::ramp)) return;
  body = physics().add_body({.motion = Motion::fixed, .pos = pos, .angle = angle});
  body.add_polygon(plate, plate_material);
}

bool PlatformPiece::crossed_by(double x, double top, double bottom) const {
  const auto box = hit_box();
  return box && x >= box->left && x <= box->right && bottom >= box->top && top <= box->bottom;
}

void PlatformPiece::on_room_start() {
  if (resuming_from_pause()) build_body();
}

// Reaches every platform piece in the world, not one section alone. Setting checked as well keeps
// a ramp that the car passes later from changing car_on_platform again.
void PlatformPiece::switch_section_off() {
  race().car_on_platform = false;
  for (PlatformPiece& piece : world().all<PlatformPiece>()) {
    piece.deactivate = true;
    piece.checked = true;
    piece.body.reset();
  }
}

void PlatformPiece::on_step() {
  RaceParts& control = race();
  if (pos.x < control.camera.x - behind) return destroy();
  if (control.paused) return;
  const auto car = this->car();
  if (!car) return;
  const bool rising = type == PlatformType::ramp && left;
  if (rising) {
    // Raises each part of the velocity to its least value: a car at (1, 0) leaves with (3, 1).
    if (distance(car->pos, pos) < push_reach && car->speed() < least_speed) {
      const Vec2 v = car->velocity();
      car->set_velocity({std::max(v.x, least_speed), std::max(v.y, 1.0)});
    }
  } else if (!deactivate && distance(car->pos, pos) < watch_reach) {
    // prev_x is the furthest the car has come while near this piece. Progress does not clear the
    // count, so separate stalls add up.
    if (car->pos.x > prev_x) {
      prev_x = car->pos.x;
    } else if (++stalled_frames > seconds(stuck_after)) {
      return switch_section_off();
    }
  }
  // Passing the middle of a rising ramp puts the car on the platform, and passing that of a
  // falling one takes it off, once for each ramp.
  if (type == PlatformType::ramp && !checked && car->pos.x > pos.x) {
    control.car_on_platform = left;
    checked = true;
  }
  if (type == PlatformType::trigger) {
    // y grows downward. With the trigger at x 1000, a car at 1150 and below it has fallen, while
    // one beyond 1200 and above it has made the jump.
    if (std::abs(car->pos.x - pos.x) < gap_reach && car->pos.y > pos.y) {
      switch_section_off();
      destroy();
    } else if (car->pos.x > pos.x + gap_reach && car->pos.y < pos.y) {
      destroy();
    }
  }
}

void PlatformPiece::on_draw(Canvas& canvas) {
  const RaceParts& control = race();
  if (type == PlatformType::trigger) return;
  if (type == PlatformType::pillar) {
    const Vec2 size = sprite().size();
    const Vec2 corner = pos - size / 2 - Vec2{0, 1};
    // Cuts the picture from below, so its top stays in place: a share of 0.25 draws the upper 50
    // px of a picture 200 px high.
    canvas.draw_part(sprite(), Rect::at({}, {size.x, size.y * shown_share}), corner);
    if (top_type != PillarTop::none) {
      const Sprite& cap =
          top_type == PillarTop::flat ? control.pictures.pillar_cap_flat : control.pictures.pillar_cap_slanted;
      const Vec2 at{pos.x, pos.y - size.y / 2 - cap.height() / 2 + 1};
      canvas.draw(cap, at, {.scale = {top_type == PillarTop::right ? -1.0 : 1.0, 1}});
    }
  } else {
    draw_self(canvas);
    if (jump_ramp) {
      const double toward_low = left ? 180 : 0;
      const Vec2 gear = pos + polar(gear_along * sprite().width(), angle + toward_low);
      canvas.draw(control.pictures.gear, gear, {.scale = both(0.5)});
    }
  }
  draw_body(canvas, body);
}

}  // namespace wf::police
