#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/files/places.hpp"

namespace wf {

/// The baked assets, with every boat that the ship's voyage may meet: a boat still to be drawn borrows the first one's
/// skeleton, so that a test of the voyage is not one of the drawing board. Symbolic links, made once a run.
inline std::filesystem::path assets_with_every_boat() {
  namespace fs = std::filesystem;
  static const fs::path folder = [] {
    const fs::path baked = default_assets_folder();
    const fs::path root = fs::temp_directory_path() / ("voyage_assets_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const auto mirror = [](const fs::path& from, const fs::path& to, const fs::path& skip) {
      fs::create_directories(to);
      for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().filename() != skip) fs::create_directory_symlink(entry.path(), to / entry.path().filename());
      }
    };
    mirror(baked, root, "island_game");
    mirror(baked / "island_game", root / "island_game", "boats");
    mirror(baked / "island_game/boats", root / "island_game/boats", "animation");
    const fs::path first = baked / "island_game/boats/animation/g1";
    for (int number = 1; number <= 12; ++number) {
      const std::string name = "g" + std::to_string(number);
      const fs::path drawn = baked / "island_game/boats/animation" / name;
      const fs::path place = root / "island_game/boats/animation" / name;
      if (fs::exists(drawn / (name + "_dock_2.json"))) {
        fs::create_directories(place.parent_path());
        fs::create_directory_symlink(drawn, place);
        continue;
      }
      fs::create_directories(place);
      fs::create_symlink(first / "g1_dock_2.json", place / (name + "_dock_2.json"));
      for (const char* page : {"g1_dock_2.0.png", "g1_dock_2.0@2x.png"}) fs::create_symlink(first / page, place / page);
    }
    return root;
  }();
  static const struct Sweeper {
    ~Sweeper() { fs::remove_all(folder); }
  } sweeper;
  return folder;
}

}  // namespace wf
