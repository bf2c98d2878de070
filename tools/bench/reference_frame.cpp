/*
 * Builds one display list in the constructor and hands that same list to the renderer at each
 * draw, so the work does not vary between frames. The list ends up as two batches: 18 vertices for
 * the three layers, then 360 for the sprites.
 */
#include "bench/reference_frame.hpp"

namespace wf::bench {
namespace {

constexpr int layers = 3;
constexpr int sprites = 60;
constexpr int sprite_side = 128;
constexpr std::uint8_t half = 128;

/// Half-transparent white.
class Veil final : public Sheet {
 public:
  Veil(gl::Renderer& renderer, PixelSize size) : Sheet({1.0 * size.width, 1.0 * size.height}) {
    const std::vector<std::uint8_t> pixels(std::size_t{Image::channels} * size.width * size.height, half);
    texture_ = renderer.make_texture(size, pixels.data());
  }

  gl::Texture& texture(gl::Renderer& /*renderer*/, int /*cell*/, Detail /*detail*/) override { return texture_; }

 private:
  gl::Texture texture_;
};

}  // namespace

ReferenceFrame::ReferenceFrame(PixelSize window) : window_(window) {
  const auto layer = std::make_shared<Veil>(renderer_, window);
  const auto sprite = std::make_shared<Veil>(renderer_, PixelSize{sprite_side, sprite_side});
  list_.background = Paint{colours::black};
  list_.settings = {{.view = Rect::at({}, layer->cell_size())}};

  for (int i = 0; i < layers; ++i) add(layer, {});
  const Vec2 room = layer->cell_size() - sprite->cell_size();
  constexpr int columns = 10;
  for (int i = 0; i < sprites; ++i) {
    const int row = i / columns;
    // Sprite 37 is in row 3 and column 7, so its corner lies at 0.7 of the room across and 3 * 10
    // / 60 = 0.5 down.
    add(sprite, room * Vec2{1.0 * (i % columns) / columns, 1.0 * row * columns / sprites});
  }
}

void ReferenceFrame::add(const std::shared_ptr<Sheet>& sheet, Vec2 corner) {
  // Neighbours with the same sheet share a batch. `kept` holds the sheet, as `source` is a bare
  // pointer and the constructor's own share ends with it.
  if (list_.batches.empty() || list_.batches.back().kept != sheet) {
    list_.batches.push_back({.source = {sheet.get()}, .kept = sheet, .first = static_cast<int>(list_.vertices.size())});
  }
  for (const Vec2 uv : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
    list_.vertices.emplace_back(corner + uv * sheet->cell_size(), uv, PackedColour({colours::white}));
    ++list_.batches.back().count;
  }
}

void ReferenceFrame::draw() { renderer_.draw_to_window(list_, window_, window_); }

}  // namespace wf::bench
