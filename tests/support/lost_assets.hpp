#pragma once

#include <filesystem>
#include <string_view>

#include "drive/driver.hpp"
#include "platform/files/temporary_folder.hpp"

namespace wf {

/// The baked assets with one of their top folders lost, for `Launch::assets`.
class AssetsWithout {
 public:
  explicit AssetsWithout(std::string_view lost) {
    for (const auto& entry : std::filesystem::directory_iterator(default_assets_folder())) {
      const auto name = entry.path().filename();
      if (name != lost) std::filesystem::create_symlink(entry, path() / name);
    }
  }

  std::filesystem::path path() const { return folder_.path(); }

 private:
  TemporaryFolder folder_;
};

}  // namespace wf
