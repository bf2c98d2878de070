#include "engine/graphics/pictures/file_sheet.hpp"

#include <utility>

#include "engine/graphics/gl/renderer.hpp"
#include "engine/graphics/pictures/load_error.hpp"

namespace wf {
namespace {

void premultiply(Image& image) {
  std::uint8_t* const end = image.pixels.data() + image.pixels.size();
  for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += Image::channels) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    if (alpha == 0) {
      pixel[0] = pixel[1] = pixel[2] = 0;
      continue;
    }
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
  }
}

}  // namespace

FileSheet::FileSheet(Source source, int cells)
    : Sheet({std::floor(1.0 * source.size.width / cells), 1.0 * source.size.height}),
      source_(std::move(source)),
      cells_(cells) {}

Detail FileSheet::detail_for(double zoom, bool dense) const {
  return dense && has_doubled_ && zoom > 1 ? Detail::doubled : Detail::plain;
}

gl::Texture& FileSheet::texture(gl::Renderer& renderer, int cell, Detail detail) {
  if (detail == Detail::doubled && has_doubled_ && doubled_.cells.empty()) {
    if (auto image = read_doubled(renderer.max_texture_side())) upload(renderer, detail, std::move(*image));
    has_doubled_ = !doubled_.cells.empty();
  }
  if (!has_doubled_) detail = Detail::plain;
  if (textures(detail).cells.empty()) upload(renderer, detail, decode_png(source_.png));
  textures(detail).idle = false;
  return textures(detail).cells[cell];
}

void FileSheet::shed_idle_textures() {
  for (Textures* textures : {&plain_, &doubled_}) {
    if (std::exchange(textures->idle, true)) textures->cells.clear();
  }
}

void FileSheet::upload(gl::Renderer& renderer, Detail detail, Image image) {
  premultiply(image);
  const int width = static_cast<int>(cell_size().x) * (detail == Detail::doubled ? 2 : 1);
  for (int cell = 0; cell < cells_; ++cell) {
    textures(detail).cells.push_back(
        renderer.make_texture({width, image.size.height}, image.at(cell * width, 0), image.size.width));
  }
}

std::optional<Image> FileSheet::read_doubled(int max_side) const {
  if (2 * std::max(cell_size().x, cell_size().y) > max_side) return std::nullopt;
  const std::string path = source_.path.substr(0, source_.path.rfind('.')) + "@2x.png";
  const auto file = source_.assets.read(path);
  if (!file) return std::nullopt;
  try {
    Image image = decode_png(*file);
    require(image.size == PixelSize{2 * source_.size.width, 2 * source_.size.height}, "not twice the size");
    return image;
  } catch (const LoadError& error) {
    source_.journal.note(Happening::Type::missing, path, error.what());
    return std::nullopt;
  }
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
  return alpha_.data() + cell * cell_pixels;
}

}  // namespace wf
