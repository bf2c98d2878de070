#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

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

  /// Puts these bytes, or a folder when there are none, in the place of a lost file.
  void damage(const std::filesystem::path& lost, const std::optional<std::string>& bytes) const {
    std::filesystem::create_directories((path() / lost).parent_path());
    if (!bytes) return static_cast<void>(std::filesystem::create_directory(path() / lost));
    std::ofstream(path() / lost, std::ios::binary) << *bytes;
  }

  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TemporaryFolder folder_;
};

}  // namespace wf
