/*
 * Draws the banner and the demo clip on top of the presented frame, as the ad service reports
 * them. `on_step` keeps the clip's frame count, depth and mask in line with whether a clip plays,
 * and `on_present` draws from that state. The banner's layout works in display pixels, and its
 * frame scales with its width.
 */
#include "services/ads/ad_screen.hpp"

#include "platform/services/outside_services.hpp"

namespace wf {
namespace {

constexpr double in_front_of_transitions = -2;
constexpr double in_front_of_the_gates = -200000;

constexpr Colour frame_colour = Colour::packed(10944489);
// In 320ths of the banner's width.
constexpr double hard_edge = 1;
constexpr double soft_edge = 5;
constexpr double outer_alpha = 0.2;

constexpr Colour clip_background = Colour::hex(0x4fb3ec);
constexpr Vec2 truck_start{-270, 162};
constexpr Vec2 truck_end{270, 162};

/// A band around `inner` that fades outward, with its corners cut off.
void draw_glow(Canvas& canvas, const Rect& inner, double width) {
  // In order around the rectangle, so that the strip below runs along its edge without crossing
  // itself.
  const Vec2 corners[] = {inner.top_left(), {inner.right, inner.top}, inner.bottom_right(), {inner.left, inner.bottom}};
  std::vector<Vertex> strip;
  // The fifth turn comes back to the first corner and adds a single pair to close the band, which
  // makes 18 vertices in all.
  for (int turn = 0; turn <= 4; ++turn) {
    const Vec2 corner = corners[turn % 4];
    for (const Vec2 outward : {Vec2{-1, -0.5}, Vec2{-0.5, -1}}) {
      strip.push_back({.pos = corner, .paint = {frame_colour}});
      // Two outer points to a corner cut it off: with a width of 10, the top left one gets offsets
      // (-10, -5) and (-5, -10). The other corners use the same pair, turned by quarter circles.
      strip.push_back({.pos = corner + rotated(outward, -90 * turn) * width, .paint = {frame_colour, outer_alpha}});
      if (turn == 4) break;
    }
  }
  canvas.draw_strip(strip);
}

}  // namespace

const AdService& AdScreen::service() const { return world().platform().services.ads; }

void AdScreen::on_step() {
  const bool playing = service().playing().has_value();
  // Counts steps, not time, and returns to 0 between clips so that the next one starts afresh.
  clip_frame = playing ? clip_frame + 1 : 0;
  depth = playing ? in_front_of_the_gates : in_front_of_transitions;
  // Taken anew on each step, so that the mask follows the camera while the clip plays.
  mask = playing ? Mask::box(world().camera) : Mask();
}

// Ads lie over the finished frame and are no part of it, so no still under the gates or the pause holds one.
void AdScreen::on_present(Canvas& canvas, const Sprite& frame) {
  if (!service().banner_on_display() && !service().playing()) return;
  const PixelSize size = world().graphics().frame_size();
  const Rect picture = Rect::at({}, {static_cast<double>(size.width), static_cast<double>(size.height)});
  // The frame goes down first as the ground for the ads; during a transition this is left out.
  if (!transition_running(world())) canvas.draw_stretched(frame, picture);
  if (service().banner_on_display()) draw_banner(canvas);
  // Comes after the banner, since the clip's background fills the whole picture and must cover it.
  if (service().playing()) draw_clip(canvas, picture);
}

Rect AdScreen::banner_place() const {
  const Vec2 size = world().state<BannerArea>().pixels;
  // What the banner leaves free. A display of 1280 by 720 and a banner of 640 by 100 leave (640,
  // 620): top centre starts at (320, 0), bottom right at (640, 620).
  const Vec2 spare = Vec2{screen().display_w, screen().display_h} - size;
  switch (service().banner_position) {
    case BannerPos::top_centre: return Rect::at({spare.x / 2, 0}, size);
    case BannerPos::bottom_left: return Rect::at({0, spare.y}, size);
    case BannerPos::bottom_right: return Rect::at(spare, size);
    // Takes `top_left`, and also `none`.
    default: return Rect::at({}, size);
  }
}

void AdScreen::draw_banner(Canvas& canvas) const {
  const Rect banner = banner_place();
  // A banner 640 wide has a unit of 2, so a hard edge of 2 and a glow of 10. The fill runs under
  // the banner too, which is drawn last and leaves just the edge showing.
  const double unit = banner.width() / 320;
  const Rect frame = banner.grown(hard_edge * unit);
  canvas.fill(frame, {frame_colour});
  draw_glow(canvas, frame, soft_edge * unit);
  canvas.draw_stretched(loadSprite("ads/demo_banner.png"), banner);
}

// The truck's way along the road shows how much of the clip is left.
void AdScreen::draw_clip(Canvas& canvas, const Rect& picture) const {
  // Dividing by the units per pixel undoes the screen's scaling, so the clip's art and the truck's
  // path share one scale about the picture's centre.
  const Placement stage{picture.centre(), both(1) / screen().units_per_pixel()};
  // The cast keeps the fraction that whole-number division would lose. Halfway, the truck stands
  // at (0, 162) from the centre.
  const double played = static_cast<double>(clip_frame) / AdService::frames_of_a_clip;
  canvas.fill(picture, {clip_background});
  canvas.draw(loadSprite("ads/demo_clip.png"), stage.pos, {.scale = stage.scale});
  canvas.draw(loadSprite("ads/demo_truck.png"), stage.to_room(lerp(truck_start, truck_end, played)),
              {.scale = stage.scale});
}

}  // namespace wf
