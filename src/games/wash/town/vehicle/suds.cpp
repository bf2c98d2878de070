/*
 * Keeps foam blobs in a list while they swell or slide, and moves those at rest into a shared
 * layer. add and wipe_left_of change the list, step ages and moves it, and draw first calls
 * settle, because stamping and rubbing out need a canvas. A wipe therefore takes effect on the
 * list at once and on the layer at the next draw.
 */
#include "games/wash/town/vehicle/suds.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/tweens/easing.hpp"

namespace wf::wash {
namespace {

constexpr int resting_blobs = 4;  // and one more that slides
constexpr int scatter = 13;
constexpr int fastest_slide = 5;
constexpr double slide_unit = 0.6;  // px a frame
constexpr double floor_level = 500;
constexpr double blob_scale = 0.3;
constexpr double largest_size = 1.2;
constexpr double blob_alpha = 0.9;
constexpr double swelling_frames = 8;
constexpr double square = 64;  // of the layer, drawn only where blobs lie

}  // namespace

Suds::Suds(Graphics& graphics, const Rect& area, Sprite picture)
    : picture_(std::move(picture)),
      settled_(graphics, area.grown(reach_of(picture_)), square),
      wiped_to_(-std::numeric_limits<double>::infinity()),
      rubbed_to_(settled_.area().left) {}

double Suds::reach_of(const Sprite& picture) {
  const Vec2 far = picture.size() - picture.origin();
  // The farthest side counts, whichever way the origin lies: a 100 by 80 picture with its origin
  // at its middle gives 50 * 0.3 * 1.2 = 18.
  const double most = std::max({picture.origin().x, picture.origin().y, far.x, far.y});
  return std::ceil(most * blob_scale * largest_size);
}

void Suds::add(Vec2 point, const Shape& vehicle, Random& random) {
  for (int i = 0; i <= resting_blobs; ++i) {
    const Vec2 spot = point + Vec2{1.0 * random.whole(-scatter, scatter), 1.0 * random.whole(-scatter, scatter)};
    const bool slides = i == resting_blobs;
    // Each is smaller than the one under it, so that they heap up.
    blobs_.push_back({.pos = vehicle.contains(spot) ? spot : point,
                      .size = lerp(1.1, 0.4, (i + random.real(-0.5, 0.5)) / resting_blobs),
                      .fall = slides ? random.whole(1, fastest_slide) * slide_unit : 0});
  }
}

void Suds::wipe_left_of(double x) {
  std::erase_if(blobs_, [x](const Blob& blob) { return blob.pos.x < x; });
  // The limit never moves back, even if a later call passes a smaller x.
  wiped_to_ = std::max(wiped_to_, x);
}

void Suds::step() {
  for (Blob& blob : blobs_) {
    blob.pos.y += blob.fall;
    ++blob.age;
  }
  std::erase_if(blobs_, [](const Blob& blob) { return blob.pos.y >= floor_level; });
}

double Suds::scale_of(const Blob& blob) const {
  // At age 8 the ease has come to exactly 1, so a blob is stamped at its final scale and does not
  // jump when it moves into the layer.
  const double swell = easeOutBack(clamp01(blob.age / swelling_frames));
  return blob_scale * blob.size * swell;
}

void Suds::settle(Canvas& canvas) {
  if (!settled_) return;
  // A sliding blob has a fall of at least 0.6, so it is never stamped and stays in the list until
  // it reaches the floor or is wiped.
  const auto at_rest = [](const Blob& blob) { return blob.fall == 0 && blob.age >= swelling_frames; };
  std::vector<Rect> reaches;
  const double reach = reach_of(picture_);
  for (const Blob& blob : blobs_) {
    if (at_rest(blob)) reaches.push_back(Rect::around(blob.pos, both(2 * reach)));
  }
  if (!reaches.empty()) {
    settled_.paint(
        canvas,
        [&] {
          for (const Blob& blob : blobs_) {
            if (at_rest(blob)) canvas.draw(picture_, blob.pos, {.scale = both(scale_of(blob)), .alpha = blob_alpha});
          }
        },
        reaches);
    // Painting changes neither fall nor age, so the same test removes just the blobs that were
    // stamped.
    std::erase_if(blobs_, at_rest);
    settled_any_ = true;
  }
  // Rubbing follows stamping, so that what a fresh blob reaches over the wiped edge goes too. Only
  // the new strip is cleared: from 100 to 130 if the wipe has moved that far since last time.
  if (wiped_to_ > rubbed_to_ && settled_any_) {
    const Rect area = settled_.area();
    const Rect strip{rubbed_to_, area.top, std::min(wiped_to_, area.right), area.bottom};
    if (strip.width() > 0) settled_.wipe(canvas, [&] { canvas.fill(strip, {}); });
    rubbed_to_ = wiped_to_;
  }
}

void Suds::draw(Canvas& canvas) {
  settle(canvas);
  if (settled_any_) settled_.draw(canvas);
  for (const Blob& blob : blobs_) {
    canvas.draw(picture_, blob.pos, {.scale = both(scale_of(blob)), .alpha = blob_alpha});
  }
}

}  // namespace wf::wash
