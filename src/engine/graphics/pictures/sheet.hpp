#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/geometry.hpp"

namespace wf {

namespace gl {
class Renderer;
class Texture;
}  // namespace gl

/// Which of a sheet's two resolutions is wanted.
enum class Detail : std::uint8_t { plain, doubled };

/// Pixels to draw from: a picture file, a text, or something drawn earlier. What a sheet shows never changes once it
/// has been drawn from, and nothing is sent to the graphics card before it is needed or about to be.
///
/// Each frame of a strip is a cell with a texture of its own, so that no frame bleeds into the next.
class Sheet {
 public:
  virtual ~Sheet() = default;

  /// At 1x.
  Vec2 cell_size() const { return cell_size_; }

  virtual gl::Texture& texture(gl::Renderer& renderer, int cell, Detail detail) = 0;
  /// Says that a texture will soon be wanted, so that slow work on it can start meanwhile.
  virtual void prepare(Detail /*detail*/) {}
  /// The same for one that will be wanted before long but not soon: what the slow work makes is kept until it is.
  virtual void prepare_ahead(Detail detail) { prepare(detail); }
  /// Whether pixels unpacked meanwhile wait, ready, to be made into textures of that detail.
  virtual bool unpacked(Detail /*detail*/) const { return false; }
  /// The detail to draw from when one pixel at 1x covers `zoom` pixels of a frame that is dense or not.
  virtual Detail detail_for(double /*zoom*/, bool /*dense*/) const { return Detail::plain; }
  /// Whether smaller copies may be made for drawing it small; not of pixels that are soon drawn over, nor of those
  /// that are to go without.
  virtual bool worth_shrinking() const { return !shrinking_forgone_; }
  void forgo_shrinking() { shrinking_forgone_ = true; }
  /// The alpha of a cell at 1x, row by row; null if masks are to take it as solid.
  virtual const std::uint8_t* alpha(int /*cell*/) { return nullptr; }
  /// How many drawings, each made from the last, wait to be rendered before this sheet has pixels.
  virtual int backlog() const { return 0; }

 protected:
  explicit Sheet(Vec2 cell_size) : cell_size_(cell_size) {}

 private:
  Vec2 cell_size_;
  bool shrinking_forgone_ = false;
};

}  // namespace wf
