#include "core/packs/packs.hpp"

#include "support/bare_rooms.hpp"

namespace wf {
namespace {

const std::string hash_of_abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

/// A game that shipped with no packs, and a source from which the first two can be installed.
class Packs : public testing::Test {
 protected:
  Packs() {
    offer("game_policeracing", hash_of_abc + "  art/a.png\n");
    offer("trains_game", hash_of_abc + "  art/a.png\n");
  }

  void offer(const std::string& pack, const std::string& manifest) {
    WritableFolder folder(source.path() / pack);
    EXPECT_TRUE(folder.write("art/a.png", "abc") && folder.write("art/b.png", "abd"));
    EXPECT_TRUE(folder.write("manifest.sha256", manifest));
  }
  void change_room() {
    game.go_to(bare_room);
    game.wait(60);
  }
  bool ready(Pack pack) { return game.world().state<LoadStatus>().ready(pack); }

  TemporaryFolder source;
  TemporaryFolder no_assets;
  Driver game{{.services = {.online = false, .pack_source = source.path()}, .assets = no_assets.path()},
              Rendering::never,
              start_with_bare_rooms};
};

TEST_F(Packs, AreInstalledInTurnOnceOnlineAndStay) {
  game.until(rm_main_menu);
  change_room();
  EXPECT_FALSE(ready(Pack::game_policeracing));
  game.device().connected = true;
  change_room();
  EXPECT_TRUE(ready(Pack::game_policeracing) && ready(Pack::trains_game) && !ready(Pack::island_game));
  game.restart();
  EXPECT_TRUE(ready(Pack::trains_game));
  EXPECT_EQ(game.platform().assets.read("trains_game/art/a.png"), "abc");
}

TEST_F(Packs, OneThatBeliesItsManifestLeavesNoTraceAndHoldsUpTheNext) {
  std::filesystem::create_symlink(source.path() / "trains_game/art/a.png",
                                  source.path() / "game_policeracing/link.png");
  game.until(rm_main_menu);
  game.wait(20);
  game.device().connected = true;
  for (const char* second_file : {"art/b.png", "art/absent.png", "../trains_game/art/a.png", "link.png"}) {
    offer("game_policeracing", hash_of_abc + "  art/a.png\n" + hash_of_abc + "  " + second_file + "\n");
    change_room();
    EXPECT_FALSE(ready(Pack::game_policeracing) || ready(Pack::trains_game)) << second_file;
    EXPECT_FALSE(game.platform().assets.exists("game_policeracing/art/a.png")) << second_file;
  }
}

}  // namespace
}  // namespace wf
