/*
 * Fits the room's view to the window and keeps things placed in the room inside that view.
 * `fit_screen` does the arithmetic, `apply_fit` puts the result into the shared `Screen`, the
 * camera and the frame buffer, and the banner's extent is then worked out from that fit.
 * `align_ui` and `screen_limitations` read the same `Screen`, so they need the fit to be done
 * first.
 */
#include "core/screen/screen.hpp"

#include "core/progress/switches.hpp"
#include "core/rooms/room_change.hpp"
#include "engine/world/world.hpp"

namespace wf {
namespace {

constexpr double banner_margin = 5;  // pixels

// A window without area leaves the last fit in place. The frame is kept to at least one pixel each
// way.
void apply_fit(World& world, PixelSize window) {
  auto& screen = world.state<Screen>();
  if (const auto fit = fit_screen(window)) screen = *fit;
  world.camera = screen.view();
  world.graphics().set_frame_size(
      {std::max(1, round_to_int(screen.display_w)), std::max(1, round_to_int(screen.display_h))});
}

// Moves the tool down until its box starts at the banner's lower edge: with the banner ending at
// 60 and the box starting at 45, by 15. An area of no height is passed over.
void keep_below_top_banner(Instance& tool) {
  World& world = tool.world();
  const Rect banner = Rect::at(world.camera.top_left(), world.state<BannerArea>().delta);
  if (banner.height() > 0 && tool.shape().overlaps(banner)) tool.pos.y += banner.bottom - tool.box().top;
}

}  // namespace

std::optional<Screen> fit_screen(PixelSize window) {
  if (window.width < 1 || window.height < 1) return std::nullopt;
  const double width = window.width;
  const double height = window.height;
  // Limits the shape to between 1024/800 = 1.28 and 1440/575, about 2.504. Beyond that the picture
  // is smaller than the window: one of 1000 by 1000 gets a picture of 1000 by 781.25.
  const double ratio = std::clamp(width / height, ref_width / max_height, max_width / ref_height);
  // A wide window keeps the reference height and gains width, any other keeps the width and gains
  // height. At 2000 by 1000 the view is 1150 by 575, with its left edge at 512 - 575 = -63.
  const bool wide = ratio > ref_width / ref_height;
  const Rect view =
      Rect::around(ref_centre, wide ? Vec2{ratio * ref_height, ref_height} : Vec2{ref_width, ref_width / ratio});
  return Screen{.view_x = view.left,
                .view_y = view.top,
                .view_x_2 = view.right,
                .view_y_2 = view.bottom,
                .game_width = view.width(),
                .game_height = view.height(),
                .display_w = wide ? height * ratio : width,
                .display_h = wide ? height : width / ratio};
}

void setup_view(World& world) {
  const auto [width, height] = world.platform().device.window_size();
  // The longer side is taken as the width, so an upright window is fitted as if it lay on its
  // side.
  apply_fit(world, {std::max(width, height), std::min(width, height)});
  // Comes after the fit, as it needs the new units per pixel.
  fit_banner_extent(world);
}

void setup_view_start(World& world) { apply_fit(world, world.platform().device.window_size()); }

void fit_banner_extent(World& world) {
  auto& screen = world.state<Screen>();
  // With 0.575 units per pixel, a banner of 320 by 50 pixels reaches 325 * 0.575 = 186.875 across
  // and 55 * 0.575 = 31.625 down.
  const Vec2 extent = (world.state<BannerArea>().pixels + both(banner_margin)) * screen.units_per_pixel();
  screen.banner_endX = extent.x;
  screen.banner_endY = extent.y;
}

void align_ui(Instance& instance, Align type) {
  World& world = instance.world();
  if (world.state<RoomFlow>().room_pre == rm_pause || world.room_kept) return;
  const Rect view = world.state<Screen>().view();
  Vec2& pos = instance.pos;
  // `view.left` is 0 or less. At -63, something at x = 100 goes to 37, and something at 900 goes
  // to 963.
  if (type == Align::both_axes) pos.x += at_most(pos.x, view.centre().x) ? view.left : -view.left;
  pos.y += at_most(pos.y, view.centre().y) ? view.top : -view.top;
}

void screen_limitations(Instance& tool, BannerCorner corner) {
  const auto& screen = tool.world().state<Screen>();
  const Rect view = screen.view();
  const Rect box = tool.box();
  const Vec2 origin = tool.sprite().origin();
  const Vec2 beyond_origin = tool.drawn_size() - origin;

  // When a tool sticks out on both sides, its top or left edge decides.
  if (box.top < view.top) {
    tool.pos.y = view.top + origin.y;
  } else if (box.bottom > view.bottom) {
    tool.pos.y = view.bottom - beyond_origin.y;
  }
  if (box.left < view.left) {
    tool.pos.x = view.left + origin.x;
  } else if (box.right > view.right) {
    tool.pos.x = view.right - beyond_origin.x;
  }

  if (!tool.world().state<Switches>().ad) return;
  const Vec2 banner{screen.banner_endX, screen.banner_endY};
  const double clearance = banner.y + origin.y * tool.scale.y;
  switch (corner) {
    case BannerCorner::top_left:
      // Both axes must reach into the corner before the tool is moved, and then only its height
      // changes.
      if (box.top < view.top + banner.y && box.left < view.left + banner.x) tool.pos.y = view.top + clearance;
      break;
    case BannerCorner::bottom_right:
      if (box.bottom > view.bottom - banner.y && box.right > view.right - banner.x)
        tool.pos.y = view.bottom - clearance;
      break;
    case BannerCorner::near_top: keep_below_top_banner(tool); break;
    case BannerCorner::none: break;
  }
}

}  // namespace wf
