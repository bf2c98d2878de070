/*
 * Keeps the ground of the map as a row of images side by side. Construction renders the terrain,
 * the roads and what lies over them into each strip. After that `paint` adds pictures and
 * `colour_at` reads back whatever has been painted so far, so the order of these calls matters;
 * `write` saves the strips as they then stand.
 */
#include "bake/town/ground.hpp"

#include <fmt/format.h>

#include "bake/output/writers.hpp"
#include "bake/pipeline/parallel.hpp"
#include "bake/town/roads/road_paint.hpp"

namespace wf::bake::town {
namespace {

constexpr double strip_width = 1450;
/// The game draws the strips at the room's middle, which lies between two rows of pixels.
constexpr double room_middle = 287.5;

// A map point lands on pixel (place + origin) * density, the same sum that `colour_at` does by
// hand.
void use_map_coordinates(Canvas& canvas, const Picture& strip) {
  cairo_scale(canvas.context(), density, density);
  cairo_translate(canvas.context(), strip.origin.x, strip.origin.y);
}

}  // namespace

Ground::Ground(const Catalogue& catalogue, const Roads& roads) {
  // Each index fills its own strip, so the threads share only what they read.
  parallel_for(strips_.size(), [&](std::size_t index) {
    const Box box = Box::at(strip_width * double(index), map_bounds.top, strip_width, map_bounds.height());
    Picture& strip = strips_[index] = catalogue.excerpt("terrain", box);
    Canvas canvas(strip.image);
    use_map_coordinates(canvas, strip);
    paint_roads(canvas, roads);
    canvas.draw(catalogue.excerpt("over_roads", box), Matrix{});
  });
}

std::uint32_t Ground::colour_at(Point place) const {
  // At x = 3000, 3000 / 1450 gives strip 2.
  const Picture& strip = strips_[std::clamp(int(place.x / strip_width), 0, int(strips_.size()) - 1)];
  const Point pixel = (place + strip.origin) * density;
  return strip.image.at(std::clamp(int(pixel.x), 0, strip.image.width - 1),
                        std::clamp(int(pixel.y), 0, strip.image.height - 1));
}

void Ground::paint(const Picture& picture, Point place) {
  for (Picture& strip : strips_) {
    // A picture that crosses a seam is painted on both strips, each showing its own part.
    if ((Matrix::moving(place) * picture.box()).within(strip.box()).empty()) continue;
    Canvas canvas(strip.image);
    use_map_coordinates(canvas, strip);
    canvas.draw(picture, Matrix::moving(place));
  }
}

void Ground::write(Job& job) const {
  parallel_for(strips_.size(), [&](std::size_t index) {
    // The middle of a strip is 725 across, and 287.5 + 112 = 399.5 down.
    const PictureMeta meta{.origin = Point{strip_width / 2, room_middle - map_bounds.top}};
    write_picture(job, fmt::format("new_menu/asphalt_{}.png", index + 1), strips_[index].image, meta);
  });
}

}  // namespace wf::bake::town
