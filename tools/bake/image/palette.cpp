#include "bake/image/palette.hpp"

#include <unordered_map>

namespace wf::bake {
namespace {

constexpr std::size_t palette_size = 256;
/// A colour is flat if it fills this many blocks of two by two pixels.
constexpr int flat_blocks = 12;
/// Limits on the distance between a rounded pixel and the true one, in steps of a channel.
constexpr double typical_error = 8, worst_error = 48;

struct Colour {
  std::uint32_t value = 0;
  int pixels = 0;
  int blocks = 0;
  int nearest = 0;                                 ///< In the palette so far.
  int distance = std::numeric_limits<int>::max();  ///< To that, squared.
};

int squared_distance(std::uint32_t first, std::uint32_t second) {
  const auto kind = [](std::uint32_t colour) { return (colour >> 24 == 0) - (colour >> 24 == 255); };
  int sum = kind(first) == kind(second) ? 0 : 1 << 20;
  for (const int shift : {0, 8, 16, 24}) {
    const int difference = int(first >> shift & 0xFF) - int(second >> shift & 0xFF);
    sum += difference * difference;
  }
  return sum;
}

/// The colours of an image in the order of their first use.
struct Census {
  std::vector<Colour> colours;
  std::unordered_map<std::uint32_t, std::size_t> places;

  explicit Census(const Image& image) {
    Colour* colour = nullptr;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const std::uint32_t pixel = image.at(x, y);
        if (!colour || colour->value != pixel) {
          const auto [place, is_new] = places.try_emplace(pixel, colours.size());
          if (is_new) colours.push_back({pixel});
          colour = &colours[place->second];
        }
        ++colour->pixels;
        colour->blocks += x > 0 && y > 0 && image.at(x - 1, y) == pixel && image.at(x, y - 1) == pixel &&
                          image.at(x - 1, y - 1) == pixel;
      }
    }
  }
};

/// The flat colours, and then again and again the one that is served worst. Too long if the flat ones are too many.
std::vector<std::uint32_t> choose_palette(std::vector<Colour>& colours) {
  std::vector<std::uint32_t> palette;
  const auto add = [&](std::uint32_t chosen) {
    for (Colour& colour : colours) {
      const int distance = squared_distance(colour.value, chosen);
      if (distance >= colour.distance) continue;
      colour.distance = distance;
      colour.nearest = int(palette.size());
    }
    palette.push_back(chosen);
  };
  for (const Colour& colour : colours) {
    if (colour.blocks >= flat_blocks && palette.size() <= palette_size) add(colour.value);
  }
  const auto need = [](const Colour& colour) { return colour.distance * std::sqrt(double(colour.pixels)); };
  while (palette.size() < std::min(palette_size, colours.size())) add(std::ranges::max(colours, {}, need).value);
  return palette;
}

bool rounding_shows(const std::vector<Colour>& colours) {
  double error = 0;
  double blended = 0;
  for (const Colour& colour : colours) {
    if (colour.distance > worst_error * worst_error) return true;
    if (colour.blocks >= flat_blocks) continue;
    error += double(colour.distance) * colour.pixels;
    blended += colour.pixels;
  }
  return error > typical_error * typical_error * blended;
}

}  // namespace

std::optional<PalettedImage> with_palette(const Image& image) {
  Census census(image);
  PalettedImage result{choose_palette(census.colours)};
  if (result.colours.size() > palette_size || rounding_shows(census.colours)) return std::nullopt;

  result.indices.reserve(image.pixels.size());
  const Colour* colour = nullptr;
  for (const std::uint32_t pixel : image.pixels) {
    if (!colour || colour->value != pixel) colour = &census.colours[census.places.at(pixel)];
    result.indices.push_back(std::uint8_t(colour->nearest));
  }
  return result;
}

}  // namespace wf::bake
