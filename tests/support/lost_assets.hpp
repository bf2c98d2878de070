#pragma once

#include <filesystem>

#include "platform/files/places.hpp"
#include "platform/files/temporary_folder.hpp"

namespace wf {

/// The baked assets with one file or folder lost, for `Launch::assets`.
class AssetsWithout {
 public:
  explicit AssetsWithout(const std::filesystem::path& lost) {
    std::filesystem::path folder;
    for (const auto& step : lost) {
      std::filesystem::create_directories(path() / folder);
      for (const auto& entry : std::filesystem::directory_iterator(default_assets_folder() / folder)) {
        const auto name = entry.path().filename();
        if (name != step) std::filesystem::create_symlink(entry, path() / folder / name);
      }
      folder /= step;
    }
  }

  /// Puts another of the assets in the place of a lost one.
  void substitute(const std::filesystem::path& lost, const std::filesystem::path& other) const {
    std::filesystem::create_directories((path() / lost).parent_path());
    std::filesystem::create_symlink(default_assets_folder() / other, path() / lost);
  }

  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TemporaryFolder folder_;
};

}  // namespace wf
