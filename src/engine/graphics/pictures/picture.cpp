/*
 * Finds out which parts of a picture need drawing, and which of those need blending. A survey
 * shrinks the area to its ink, tests whether it is opaque, and cuts a large picture with
 * transparency into tiles, which are joined first along a row and then downwards. All these steps
 * rest on one test that classes a box of pixels as clear, solid or mixed.
 */
#include "engine/graphics/pictures/picture.hpp"

#include <cstring>
#include <utility>

namespace wf {
namespace {

constexpr int tile_side = 32;
constexpr double least_area_to_cut = 200 * 200;

enum class Cover { none, partial, solid };

/// The pixels of one cell of an image.
struct CellPixels {
  const Image& image;
  int offset;

  // Gathers the OR and the AND of the pixels. An OR with alpha 0 means that every pixel is clear,
  // an AND with alpha 255 that every one is solid. Alphas 255 and 0 give 255 and 0, which is
  // partial. An empty box counts as none.
  Cover cover(const Rect& box) const {
    const int width = static_cast<int>(box.width());
    std::uint32_t any = 0;
    std::uint32_t all = ~any;
    for (int y = static_cast<int>(box.top); y < box.bottom; ++y) {
      const std::uint8_t* row = image.at(offset + static_cast<int>(box.left), y);
      for (int x = 0; x < width; ++x, row += Image::channels) {
        std::uint32_t pixel = 0;
        // Copied whole and taken apart the same way in alpha_of(), so the byte order of the
        // processor does not matter.
        std::memcpy(&pixel, row, sizeof pixel);
        any |= pixel;
        all &= pixel;
      }
      if (alpha_of(any) != 0 && alpha_of(all) != 255) return Cover::partial;
    }
    return alpha_of(any) == 0 ? Cover::none : Cover::solid;
  }

  static std::uint8_t alpha_of(std::uint32_t pixel) {
    std::uint8_t bytes[Image::channels];
    std::memcpy(bytes, &pixel, sizeof bytes);
    return bytes[3];
  }
};

std::optional<Rect> find_ink(const CellPixels& pixels, Rect box) {
  const auto blank = [&](const Rect& line) { return pixels.cover(line) == Cover::none; };
  while (box.top < box.bottom && blank({box.left, box.top, box.right, box.top + 1})) ++box.top;
  // Past this point the top row holds ink, so the loop for the bottom is sure to stop.
  if (box.top == box.bottom) return std::nullopt;
  while (blank({box.left, box.bottom - 1, box.right, box.bottom})) --box.bottom;
  // Columns are slow to walk one by one, so the sides first close in by whole tiles.
  for (const int stride : {tile_side, 1}) {
    while (box.width() > stride && blank({box.left, box.top, box.left + stride, box.bottom})) box.left += stride;
    while (box.width() > stride && blank({box.right - stride, box.top, box.right, box.bottom})) box.right -= stride;
  }
  return box;
}

/// Adds a patch, as part of the one above it if that is just as wide.
void add_patch(std::vector<Rect>& patches, const Rect& patch) {
  const auto above = std::ranges::find_if(patches, [&](const Rect& other) {
    return other.bottom == patch.top && other.left == patch.left && other.right == patch.right;
  });
  if (above == patches.end()) return patches.push_back(patch);
  above->bottom = patch.bottom;
}

void cut_into_patches(const CellPixels& pixels, const Rect& cell_box, Picture& picture) {
  const Rect box = picture.ink->grown(filter_reach).within(picture.area);
  for (double top = box.top; top < box.bottom; top += tile_side) {
    Rect run = Rect::at({box.left, top}, {0, tile_side}).within(box);
    Cover run_cover = Cover::none;
    const auto end_run = [&] {
      if (run_cover == Cover::solid) add_patch(picture.solid_patches, run);
      if (run_cover == Cover::partial) add_patch(picture.blended_patches, run);
      run.left = run.right;
    };
    while (run.right < box.right) {
      const Rect tile = Rect::at({run.right, top}, both(tile_side)).within(box);
      // The tile is judged with its surroundings, as filtering blends them in: a solid tile beside
      // a hole must be blended, and a clear one beside ink must still be drawn.
      const Cover cover = pixels.cover(tile.grown(filter_reach).within(cell_box));
      // The old run must be closed before its cover and right edge change. Tiles solid, solid,
      // partial, none make a solid patch 64 wide and a blended one 32 wide; the clear tile adds
      // nothing.
      if (cover != run_cover) end_run();
      run_cover = cover;
      run.right = tile.right;
    }
    end_run();
  }
}

}  // namespace

Picture Picture::whole(std::shared_ptr<Sheet> sheet, bool opaque) {
  const Rect area = Rect::at({}, sheet->cell_size());
  return {.sheet = std::move(sheet), .area = area, .ink = area, .opaque = opaque};
}

Picture Picture::survey(std::shared_ptr<Sheet> sheet, const Image& image, int cell, const Rect& area) {
  const CellPixels pixels{image, cell * static_cast<int>(sheet->cell_size().x)};
  const Rect cell_box = Rect::at({}, sheet->cell_size());
  // The sheet is moved away here, so its cell size has to be read before.
  Picture picture{.sheet = std::move(sheet), .cell = cell, .area = area, .ink = find_ink(pixels, area)};
  // On an atlas page the filter also sees what lies around the picture.
  picture.opaque = pixels.cover(area.grown(1).within(cell_box)) == Cover::solid;
  if (picture.ink && !picture.opaque && picture.ink->width() * picture.ink->height() >= least_area_to_cut) {
    cut_into_patches(pixels, cell_box, picture);
  }
  return picture;
}

}  // namespace wf
