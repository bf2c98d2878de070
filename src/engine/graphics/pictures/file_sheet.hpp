#pragma once

#include <array>
#include <string>

#include "engine/graphics/gl/objects.hpp"
#include "engine/graphics/image.hpp"
#include "engine/graphics/pictures/sheet.hpp"
#include "platform/device/journal.hpp"
#include "platform/files/files.hpp"

namespace wf {

/// A picture file. It is held packed, and unpacked again for a texture or a mask, which most pictures never need both.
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

 private:
  std::optional<Image> read_doubled(int max_side) const;
  std::vector<gl::Texture>& textures(Detail detail) { return detail == Detail::plain ? plain_ : doubled_; }

  Source source_;
  int cells_;
  bool has_doubled_ = true;  // until it has been looked for
  std::vector<gl::Texture> plain_;
  std::vector<gl::Texture> doubled_;
  std::vector<std::uint8_t> alpha_;  // cell after cell
};

}  // namespace wf
