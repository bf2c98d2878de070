// A boat is its folder (its drawing, its rig with its tank, and its dock sounds) and a row in the boats' list: copied
// under a new name and number, baked alone and put in one island stage's row, it is played through that stage's
// whole chain by touch, as any boat of the island is.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>

#include "bake/pipeline/bakery.hpp"
#include "content/baked_copy.hpp"
#include "core/progress/island.hpp"
#include "core/vehicles/boats.hpp"
#include "games/fuelling/island/tanks.hpp"
#include "support/gameplay.hpp"

namespace wf {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

TEST(NewBoat, CopiedUnderANewNameAndPutInAStageIsPlayedThroughThatStagesWholeChain) {
  const fs::path source = fs::path(WHEELFORD_CONTENT) / "art";
  const std::string original = "g2_diving_boat", name = "g97_survey_boat";
  const std::string key = boat_key(original), own_key = boat_key(name);
  BakedCopy assets({"island_game", "vehicles"}, "new-boat");

  // Its folder: the drawing, and the rig and the dock sounds with the files that they make named by the new number.
  // Beside it stands the rest of the art, which it draws on, and the sounds that all boats' sounds are made of. Only
  // the new boat is baked.
  const fs::path art = assets.content / "art";
  const fs::path boats_folder = art / "island_game/boats";
  fs::create_directories(boats_folder);
  link_the_rest(source / "island_game", art / "island_game");
  link_the_rest(source, art);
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
  assets.take(baked);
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
  assets.list_pack("island_game");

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
