#include "games/wash/town/vehicle/suds.hpp"

#include "core/tweens/easing.hpp"

namespace wf::wash {
namespace {

constexpr int resting_blobs = 4;  // and one more that slides
constexpr int scatter = 13;
constexpr int fastest_slide = 5;
constexpr double slide_unit = 0.6;  // px a frame
constexpr double floor_level = 500;
constexpr double blob_scale = 0.3;
constexpr double blob_alpha = 0.9;
constexpr double swelling_frames = 8;

}  // namespace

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
}

void Suds::step() {
  for (Blob& blob : blobs_) {
    blob.pos.y += blob.fall;
    ++blob.age;
  }
  std::erase_if(blobs_, [](const Blob& blob) { return blob.pos.y >= floor_level; });
}

void Suds::draw(Canvas& canvas, const Sprite& picture) const {
  for (const Blob& blob : blobs_) {
    const double swell = easeOutBack(clamp01(blob.age / swelling_frames));
    canvas.draw(picture, blob.pos, {.scale = both(blob_scale * blob.size * swell), .alpha = blob_alpha});
  }
}

}  // namespace wf::wash
