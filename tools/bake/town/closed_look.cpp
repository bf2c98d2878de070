/*
 * Gathers the things that a `closed` statement names near its place, draws them in their given
 * order on one image just large enough for them, and recolours that image by brightness. The
 * picture's origin is the statement's place, so the copy can be laid exactly over the things
 * themselves.
 */
#include "bake/town/closed_look.hpp"

#include "bake/image/canvas.hpp"
#include "bake/output/writers.hpp"

namespace wf::bake::town {
namespace {

/// The things that a closed look names are looked for this far to either side of its place.
constexpr double reach = 260;
/// What black and white fade to, as red, green and blue.
constexpr double darkest[] = {62, 76, 116};
constexpr double lightest[] = {232, 238, 250};

// Channels are already multiplied by alpha, so `alpha - light` is the share of black, and
// transparency survives. Opaque black has light 0 and becomes 62, 76, 116.
std::uint32_t faded(std::uint32_t pixel) {
  const auto channel = [&](int shift) { return double(pixel >> shift & 0xFF) / 255; };
  const double alpha = channel(24);
  const double light = 0.3 * channel(16) + 0.59 * channel(8) + 0.11 * channel(0);
  std::uint32_t result = pixel >> 24;
  for (int i = 0; i < 3; ++i) result = result << 8 | std::uint32_t(darkest[i] * (alpha - light) + lightest[i] * light);
  return result;
}

}  // namespace

void write_closed_look(Job& job, const Statement& closed, const std::vector<Thing>& things) {
  closed.expect(2, 1);
  const Point place = closed.points.front();
  std::vector<Thing> parts;
  Box box;
  for (const Thing& thing : things) {
    // The first word is the file to write, not a thing to look for.
    const bool named = std::find(closed.words.begin() + 1, closed.words.end(), id_in(thing.name)) != closed.words.end();
    if (named && std::abs(thing.place.x - place.x) < reach) box.add(parts.emplace_back(thing).box());
  }
  if (parts.empty()) closed.fail("none of these things stands near");

  // With whole sides, the conversions to int below cut nothing off.
  box = box.rounded_out();
  Image image(int(box.width()) * density, int(box.height()) * density);
  {
    Canvas canvas(image);
    cairo_scale(canvas.context(), density, density);
    for (const Thing& part : parts) canvas.draw(*part.picture, Matrix::moving(part.place - box.corner()));
  }
  std::ranges::transform(image.pixels, image.pixels.begin(), faded);
  write_picture(job, "new_menu/locker/" + closed.words.front(), image, {.origin = place - box.corner()});
}

}  // namespace wf::bake::town
