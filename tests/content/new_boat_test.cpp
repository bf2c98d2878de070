// A boat is its folder (its drawing, its rig with its tank, and its dock sounds) and a row in the boats' list: copied
// under a new name and number, baked alone and put in one island stage's row, it is played through that stage's
// whole chain by touch, as any boat of the island is.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "bake/pipeline/bakery.hpp"
#include "core/progress/island.hpp"
#include "core/vehicles/boats.hpp"
#include "games/fuelling/island/tanks.hpp"
#include "platform/files/places.hpp"
#include "platform/services/pack_service.hpp"
#include "support/gameplay.hpp"

namespace wf {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_text(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

/// The baked assets with the island's pack copied, so that it can take new files, and the rest linked.
class AssetsWithNewBoat {
 public:
  AssetsWithNewBoat() {
    const fs::path baked = default_assets_folder();
    for (const auto& entry : fs::directory_iterator(baked)) {
      const fs::path name = entry.path().filename();
      if (name == "island_game" || name == "vehicles") {
        fs::copy(entry.path(), root / name, fs::copy_options::recursive);
      } else {
        fs::create_symlink(entry.path(), root / name);
      }
    }
  }
  ~AssetsWithNewBoat() { fs::remove_all(folder); }

  /// Lists the pack's files again, as the build does, so that the game takes it as whole.
  void list_pack() const {
    const fs::path pack = root / "island_game";
    fs::remove(pack / "manifest.sha256");
    std::string manifest;
    for (const auto& entry : fs::recursive_directory_iterator(pack)) {
      if (!entry.is_regular_file()) continue;
      const std::string bytes = read_text(entry.path());
      manifest += fmt::format("{} {}  {}\n", PackService::hash_of(bytes), bytes.size(),
                              fs::relative(entry.path(), pack).string());
    }
    write_text(pack / "manifest.sha256", manifest);
  }

  const fs::path folder = fs::path(testing::TempDir()) / ("wheelford-new-boat-" + std::to_string(getpid()));
  const fs::path content = folder / "content";
  const fs::path root = (fs::create_directories(folder / "assets"), folder / "assets");
};

TEST(NewBoat, CopiedUnderANewNameAndPutInAStageIsPlayedThroughThatStagesWholeChain) {
  const fs::path source = fs::path(WHEELFORD_CONTENT) / "art";
  const std::string original = "g2_diving_boat", name = "g97_survey_boat";
  const std::string key = boat_key(original), own_key = boat_key(name);
  AssetsWithNewBoat assets;

  // Its folder: the drawing, and the rig and the dock sounds with the files that they make named by the new number.
  // Beside it stands the rest of the art, which it draws on, and the sounds that all boats' sounds are made of. Only
  // the new boat is baked.
  const fs::path art = assets.content / "art";
  const fs::path boats_folder = art / "island_game/boats";
  fs::create_directories(boats_folder);
  for (const fs::path& folder : {fs::path(), fs::path("island_game")}) {
    for (const auto& entry : fs::directory_iterator(source / folder)) {
      const fs::path there = art / folder / entry.path().filename();
      if (!fs::exists(there)) fs::create_symlink(entry.path(), there);
    }
  }
  fs::create_directories(assets.content / "sound");
  fs::create_symlink(fs::path(WHEELFORD_CONTENT) / "sound/shared", assets.content / "sound/shared");
  fs::copy(source / "island_game/boats" / original, boats_folder / name);
  for (const char* file : {"boat.rig.json", "dock.sfx"}) {
    const fs::path own = boats_folder / name / file;
    write_text(own, std::regex_replace(read_text(own), std::regex("/" + key + "(?![0-9])"), "/" + own_key));
  }
  const fs::path baked = assets.folder / "baked";
  const bake::BakeReport report = bake::bake({assets.content, baked, bake::source_kinds(), "1", {name}});
  ASSERT_TRUE(report.errors.empty()) << report.errors.front();
  fs::copy(baked / "island_game", assets.root / "island_game",
           fs::copy_options::recursive | fs::copy_options::skip_existing);
  for (const char* way : {"in", "out"}) {
    const fs::path sounds = assets.root / "island_game/sound" / fmt::format("dock_{}", way);
    EXPECT_EQ(read_text(sounds / fmt::format("{}_dock_{}.ogg", own_key, way)),
              read_text(sounds / fmt::format("{}_dock_{}.ogg", key, way)))
        << "its sounds come with its folder, as those of the boat that it was copied from";
  }

  // Its row in the boats' list, and the first stage of the first island given to it.
  const fs::path list = assets.root / "vehicles/boats.json";
  Json boats = Json::parse(read_text(list));
  boats.push_back(name);
  write_text(list, boats.dump());
  const fs::path stages_file = assets.root / "island_game/stages.json";
  Json stages = Json::parse(read_text(stages_file));
  stages.at("islands").at(0).at("stages").at(0).at("boat") = name;
  write_text(stages_file, stages.dump());
  assets.list_pack();

  Driver game({.assets = assets.root});
  ASSERT_TRUE(island_boat(game.world(), name));
  EXPECT_FALSE(island_boat(game.world(), name)->damaged);
  ASSERT_EQ(island_get_trans_name(game.world(), 0, 0), name);
  EXPECT_EQ(fuelling::island_get_bak_position(game.world(), own_key),
            fuelling::island_get_bak_position(game.world(), key))
      << "its tank came with its rig";
  game.go_to(island_rm_gm_puzzle, 0, 0);
  for (const RoomId next : {island_rm_gm_fuel, island_rm_gm_wash, island_rm_g5_cabine, rm_main_menu}) {
    SCOPED_TRACE(next.name);
    game.play();
    ASSERT_TRUE(game.in_room(next));
  }
  EXPECT_EQ(game.heard(fmt::format("island_game/sound/dock_out/{}_dock_out", own_key)), 3)
      << "it swims out of the puzzle, the fuelling and the wash";
  expect_clean(game);
}

}  // namespace
}  // namespace wf
