/*
 * Turns a packed picture file into one texture per cell, at plain or doubled detail. Preparing
 * starts a future that decodes the file and multiplies in the alpha; asking for a texture collects
 * that future and makes the cells. When doubled detail cannot be had, has_doubled_ goes false for
 * good and requests fall back to plain. Tidying drops what has stayed unused between two calls,
 * after which the next request unpacks it anew.
 */
#include "engine/graphics/pictures/file_sheet.hpp"

#include <chrono>
#include <optional>
#include <utility>

#include "engine/graphics/gl/renderer.hpp"
#include "engine/graphics/pictures/load_error.hpp"

namespace wf {
namespace {

// Counted in pixels to decode. A doubled file has four times the pixels of the plain size, so a
// quarter of this is enough for it: 200 * 200 at 1x.
constexpr int least_pixels_for_a_thread = 400 * 400;

Image premultiplied(Image image) {
  std::uint8_t* const end = image.pixels.data() + image.pixels.size();
  for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += Image::channels) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    if (alpha == 0) {
      pixel[0] = pixel[1] = pixel[2] = 0;
      continue;
    }
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. The two
    // shortcuts above give the same results as this would.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
  }
  return image;
}

}  // namespace

FileSheet::FileSheet(Source source, int cells)
    : Sheet({std::floor(1.0 * source.size.width / cells), 1.0 * source.size.height}),
      source_(std::move(source)),
      cells_(cells) {}

Detail FileSheet::detail_for(double zoom, bool dense) const {
  return dense && has_doubled_ && zoom > 1 ? Detail::doubled : Detail::plain;
}

void FileSheet::prepare(Detail detail) {
  if (!has_doubled_) detail = Detail::plain;
  Textures& wanted = textures(detail);
  wanted.idle = false;
  if (!wanted.cells.empty() || wanted.unpacking.valid()) return;

  std::optional<std::string> png = detail == Detail::plain ? source_.png : source_.assets.read(doubled_path());
  if (!png) {
    has_doubled_ = false;
    // Ends after one more round, as plain detail takes its bytes from source_ and not from a file
    // that may be missing.
    return prepare(Detail::plain);
  }
  const int pixels = source_.size.width * source_.size.height;
  const bool large = pixels >= least_pixels_for_a_thread / (detail == Detail::doubled ? 4 : 1);
  // The task owns its bytes and does not touch the sheet. Deferred work runs inside get(), on the
  // thread that asks for the texture.
  wanted.unpacking = std::async(large ? std::launch::async | std::launch::deferred : std::launch::deferred,
                                [png = std::move(*png)] { return premultiplied(decode_png(png)); });
}

void FileSheet::prepare_ahead(Detail detail) {
  if (!has_doubled_) detail = Detail::plain;
  prepare(detail);
  // has_doubled_ is read again because prepare() may just have found the doubled file missing.
  textures(has_doubled_ ? detail : Detail::plain).awaited = true;
}

bool FileSheet::unpacked(Detail detail) const {
  const Textures& wanted = textures(has_doubled_ ? detail : Detail::plain);
  // A deferred future reports `deferred` here, not `ready`, so this stays false for pictures too
  // small for a thread.
  return wanted.cells.empty() && wanted.unpacking.valid() &&
         wanted.unpacking.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

gl::Texture& FileSheet::texture(gl::Renderer& renderer, int cell, Detail detail) {
  prepare(detail);
  if (detail == Detail::doubled && doubled_.unpacking.valid()) make_doubled_cells(renderer);
  if (detail == Detail::doubled && has_doubled_) return doubled_.cells[cell];
  // Reached also when making the doubled cells has just failed, with nothing plain prepared yet.
  prepare(Detail::plain);
  if (plain_.unpacking.valid()) make_cells(renderer, Detail::plain, plain_.unpacking.get());
  return plain_.cells[cell];
}

void FileSheet::upload(gl::Renderer& renderer, Image image) {
  make_cells(renderer, Detail::plain, premultiplied(std::move(image)));
}

void FileSheet::tidy(bool short_of_memory) {
  for (Textures* textures : {&plain_, &doubled_}) {
    if (textures->awaited && textures->cells.empty()) continue;
    // The first call after a use only sets the mark, and the second frees. prepare() takes the
    // mark away again.
    if (!std::exchange(textures->idle, true)) continue;
    textures->unpacking = {};
    if (short_of_memory) textures->cells.clear();
  }
}

std::string FileSheet::doubled_path() const { return source_.path.substr(0, source_.path.rfind('.')) + "@2x.png"; }

void FileSheet::make_cells(gl::Renderer& renderer, Detail detail, const Image& image) {
  const int width = static_cast<int>(cell_size().x) * (detail == Detail::doubled ? 2 : 1);
  textures(detail).awaited = false;
  for (int cell = 0; cell < cells_; ++cell) {
    textures(detail).cells.push_back(
        renderer.make_texture({width, image.size.height}, image.at(cell * width, 0), image.size.width));
  }
}

void FileSheet::make_doubled_cells(gl::Renderer& renderer) {
  try {
    // get() rethrows what the decoding threw, so a damaged file ends up in the catch below, like
    // one of the wrong size.
    const Image image = doubled_.unpacking.get();
    require(image.size == PixelSize{2 * source_.size.width, 2 * source_.size.height}, "not twice the size");
    const bool fits = 2 * std::max(cell_size().x, cell_size().y) <= renderer.max_texture_side();
    if (fits) make_cells(renderer, Detail::doubled, image);
  } catch (const LoadError& error) {
    source_.journal.note(Happening::Type::missing, doubled_path(), error.what());
  }
  // Cells too large for the card also end here, without a note in the journal.
  has_doubled_ = !doubled_.cells.empty();
}

const std::uint8_t* FileSheet::alpha(int cell) {
  const int width = static_cast<int>(cell_size().x);
  const int height = source_.size.height;
  const std::size_t cell_pixels = static_cast<std::size_t>(width) * height;
  if (alpha_.empty()) {
    const Image image = decode_png(source_.png);
    alpha_.resize(cell_pixels * cells_);
    std::uint8_t* out = alpha_.data();
    for (int left = 0; left < cells_ * width; left += width) {
      for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = image.at(left, y);
        for (int x = 0; x < width; ++x) *out++ = row[x * Image::channels + 3];
      }
    }
  }
  // One byte per pixel: with cells of 3 by 2, cell 1 starts at byte 6. tidy() leaves this mask
  // alone.
  return alpha_.data() + cell * cell_pixels;
}

}  // namespace wf
