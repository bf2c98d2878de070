#pragma once

#include <optional>
#include <string>

#include "engine/graphics/gl/objects.hpp"
#include "engine/graphics/image.hpp"
#include "engine/graphics/pictures/sheet.hpp"
#include "platform/device/journal.hpp"
#include "platform/files/files.hpp"

namespace wf {

/// A picture file. It is held packed, and unpacked again when a texture or a mask is wanted of it.
class FileSheet final : public Sheet {
 public:
  struct Source {
    const Assets& assets;
    const Journal& journal;
    std::string path;
    std::string png;  ///< the 1x file, known to be sound
    PixelSize size;
  };

  FileSheet(Source source, int cells);

  gl::Texture& texture(gl::Renderer& renderer, int cell, Detail detail) override;
  Detail detail_for(double zoom, bool dense) const override;
  const std::uint8_t* alpha(int cell) override;

  /// Makes the textures of that detail from pixels that are already at hand.
  void upload(gl::Renderer& renderer, Detail detail, Image image);
  /// Frees the textures that nothing has drawn from since the last call. They come back when they are wanted.
  void shed_idle_textures();

 private:
  struct Textures {
    std::vector<gl::Texture> cells;
    bool idle = false;
  };

  std::optional<Image> read_doubled(int max_side) const;
  Textures& textures(Detail detail) { return detail == Detail::plain ? plain_ : doubled_; }

  Source source_;
  int cells_;
  bool has_doubled_ = true;  // until it has been looked for
  Textures plain_;
  Textures doubled_;
  std::vector<std::uint8_t> alpha_;  // cell after cell
};

}  // namespace wf
