#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/files/places.hpp"
#include "platform/services/pack_service.hpp"

/// For the tests that add a vehicle of their own: a temporary content tree that they fill, and a copy of the baked
/// assets that takes what they bake of it.
namespace wf {

inline std::string read_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void write_text(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

/// Links each entry of `from` into `to` that `to` has not got of its own.
inline void link_the_rest(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to);
  for (const auto& entry : std::filesystem::directory_iterator(from)) {
    const std::filesystem::path there = to / entry.path().filename();
    if (!std::filesystem::exists(there)) std::filesystem::create_symlink(entry.path(), there);
  }
}

/// The baked assets with some of their top folders copied, so that they can take new files, and the rest linked.
class BakedCopy {
 public:
  explicit BakedCopy(const std::set<std::string>& copied, const std::string& what) : folder(make_folder(what)) {
    for (const auto& entry : std::filesystem::directory_iterator(default_assets_folder())) {
      const std::filesystem::path name = entry.path().filename();
      if (copied.contains(name.string())) {
        std::filesystem::copy(entry.path(), root / name, std::filesystem::copy_options::recursive);
      } else {
        std::filesystem::create_symlink(entry.path(), root / name);
      }
    }
  }
  ~BakedCopy() { std::filesystem::remove_all(folder); }

  /// Takes what was baked into `baked`, over what the copy held, into the copied folders alone.
  void take(const std::filesystem::path& baked) const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(baked)) {
      if (!entry.is_regular_file()) continue;
      const std::filesystem::path path = std::filesystem::relative(entry.path(), baked);
      const std::filesystem::path there = root / path;
      ASSERT_FALSE(std::filesystem::is_symlink(root / *path.begin()))
          << path << " lies in a folder that is only linked";
      std::filesystem::create_directories(there.parent_path());
      std::filesystem::copy_file(entry.path(), there, std::filesystem::copy_options::overwrite_existing);
    }
  }

  /// Lists a pack's files again, as the build does, so that the game takes it as whole.
  void list_pack(const std::string& name) const {
    const std::filesystem::path pack = root / name;
    std::filesystem::remove(pack / "manifest.sha256");
    std::string manifest;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pack)) {
      if (!entry.is_regular_file()) continue;
      const std::string bytes = read_text(entry.path());
      manifest += fmt::format("{} {}  {}\n", PackService::hash_of(bytes), bytes.size(),
                              std::filesystem::relative(entry.path(), pack).string());
    }
    write_text(pack / "manifest.sha256", manifest);
  }

  const std::filesystem::path folder;
  const std::filesystem::path content = folder / "content";
  const std::filesystem::path root = (std::filesystem::create_directories(folder / "assets"), folder / "assets");

 private:
  static std::filesystem::path make_folder(const std::string& what) {
    return std::filesystem::path(testing::TempDir()) / fmt::format("wheelford-{}-{}", what, getpid());
  }
};

}  // namespace wf
