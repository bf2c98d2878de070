#pragma once

#include <optional>

#include "engine/math/geometry.hpp"
#include "platform/device/device.hpp"

namespace wf {

class Instance;
class World;

/// Rooms are laid out for the reference area. A wider or taller screen shows more around it, up to the largest.
inline constexpr double ref_width = 1024;
inline constexpr double ref_height = 575;
inline constexpr double max_width = 1440;
inline constexpr double max_height = 800;
inline constexpr Vec2 ref_centre{ref_width / 2, ref_height / 2};

/// What the screen shows of a room that does not scroll. The live view of one that does is `World::camera`.
struct Screen {
  double view_x = 0;  ///< the left edge: 0 or less
  double view_y = 0;  ///< the top edge: 0 or less
  double view_x_2 = ref_width;
  double view_y_2 = ref_height;
  double game_width = ref_width;
  double game_height = ref_height;
  double display_w = ref_width;  ///< the picture, in pixels
  double display_h = ref_height;
  double banner_endX = 0;  ///< the banner and a small margin, in room units
  double banner_endY = 0;

  Vec2 size() const { return {game_width, game_height}; }
  Rect view() const { return Rect::at({view_x, view_y}, size()); }
  Vec2 units_per_pixel() const { return size() / Vec2{display_w, display_h}; }
};

/// The room that the ad banner takes, as the ads layer last reported it. Both are zero where no banner can come.
struct BannerArea {
  Vec2 pixels;
  Vec2 delta;  ///< of the top-left banner area, in room units
};

/// The fit for a window as it stands; none when it has no area.
std::optional<Screen> fit_screen(PixelSize window);

/// Fits the camera and the frame buffer to the window. Done for every room before its own code runs.
void setup_view(World& world);
/// The start room's fit, which does not turn an upright window on its side.
void setup_view_start(World& world);
/// Works out `banner_endX` and `banner_endY` anew, from the `BannerArea`.
void fit_banner_extent(World& world);

enum class Align { both_axes, vertical };
/// Moves something placed in the reference area outward, to keep its distance to the nearer edges of the screen.
/// Does nothing in a room that is coming back from the pause.
void align_ui(Instance& instance, Align type = Align::both_axes);

/// The banner that a dragged tool must stay out of.
enum class BannerCorner {
  top_left,
  bottom_right,
  near_top,  ///< the top-left one, tested against the tool's exact shape
  none,
};
/// Keeps a dragged tool on screen and clear of the banner.
void screen_limitations(Instance& tool, BannerCorner corner);

}  // namespace wf
