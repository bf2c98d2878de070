#pragma once

#include <future>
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
  void prepare(Detail detail) override;
  void prepare_ahead(Detail detail) override;
  bool unpacked(Detail detail) const override;
  Detail detail_for(double zoom, bool dense) const override;
  const std::uint8_t* alpha(int cell) override;

  /// Makes the 1x textures from pixels that are already at hand.
  void upload(gl::Renderer& renderer, Image image);
  /// Frees what has not been wanted since the last call: pixels unpacked in vain, and textures too if memory is short.
  void tidy(bool short_of_memory);

 private:
  struct Textures {
    std::vector<gl::Texture> cells;
    std::future<Image> unpacking;  ///< multiplied by their alpha
    bool idle = false;
    bool awaited = false;  ///< unpacked ahead: kept until it is made into textures
  };

  std::string doubled_path() const;
  void make_cells(gl::Renderer& renderer, Detail detail, const Image& image);
  void make_doubled_cells(gl::Renderer& renderer);
  Textures& textures(Detail detail) { return detail == Detail::plain ? plain_ : doubled_; }
  const Textures& textures(Detail detail) const { return detail == Detail::plain ? plain_ : doubled_; }

  Source source_;
  int cells_;
  bool has_doubled_ = true;  // until it has been looked for
  Textures plain_;
  Textures doubled_;
  std::vector<std::uint8_t> alpha_;  // cell after cell
};

}  // namespace wf
