#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/graphics/pictures/file_sheet.hpp"
#include "engine/graphics/pictures/sprite_data.hpp"

namespace wf {

/// Reads pictures and skeletons from the assets. A file that cannot be used is noted as missing, and gives null.
class SpriteLoader {
 public:
  /// Is offered each sheet's pixels while they are unpacked anyway.
  using Unpacked = std::function<void(const std::shared_ptr<FileSheet>&, Image)>;

  SpriteLoader(const Assets& assets, const Journal& journal, Unpacked unpacked)
      : assets_(assets), journal_(journal), unpacked_(std::move(unpacked)) {}

  std::shared_ptr<SpriteData> picture(std::string_view path, int frames) const;
  std::shared_ptr<SpriteData> skeleton(std::string_view path) const;
  std::shared_ptr<SpriteData> builtin(std::string_view name) const;

 private:
  struct Opened {
    std::shared_ptr<FileSheet> sheet;
    Image image;
  };

  Opened open(std::string_view path, int cells) const;
  std::string read(std::string_view path) const;
  std::shared_ptr<SpriteData> reporting(std::string_view path,
                                        const std::function<std::shared_ptr<SpriteData>()>& load) const;

  const Assets& assets_;
  const Journal& journal_;
  Unpacked unpacked_;
};

}  // namespace wf
