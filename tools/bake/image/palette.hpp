#pragma once

#include <optional>

#include "bake/image/image.hpp"

namespace wf::bake {

/// An image in at most 256 colours, which takes about a third of the room.
struct PalettedImage {
  std::vector<std::uint32_t> colours;
  std::vector<std::uint8_t> indices;
};

/// Flat areas keep their exact colour, and wholly clear or opaque pixels stay so; only the blends along edges are
/// rounded. Nothing if that would show, as in a picture with wide gradients.
std::optional<PalettedImage> with_palette(const Image& image);

}  // namespace wf::bake
