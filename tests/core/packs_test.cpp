/*
 * Offers packs from a temporary source folder to a game that shipped with none, and follows them
 * until they are ready. A fetch is set off by a change of room while the device is online, and a
 * pack counts as ready only when it is whole and the program has its rooms. Installed files go to
 * the saves folder and are read back through the assets under the pack's own name.
 */
#include "core/packs/packs.hpp"

#include "core/packs/downloader.hpp"
#include "interface/dialogs/contents.hpp"
#include "support/bare_rooms.hpp"

namespace wf {
namespace {

const std::string hash_of_abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

void start_with_pack_rooms(World& world) {
  for (const RoomId room : {rm_race, rm_game_puzzle, rm_game_stock, rm_gm_building, rm_game_driver, rm_game_wash}) {
    // A pack whose rooms are not registered never becomes ready, so these must be there for the
    // tests to see one installed.
    world.add_room({room});
  }
  start_with_bare_rooms(world);
}

/// A game that shipped with no packs, and a source from which the first two can be installed.
class Packs : public testing::Test {
 protected:
  Packs() {
    offer("game_policeracing", hash_of_abc + " 3  art/a.png\n");
    offer("trains_game", hash_of_abc + " 3  art/a.png\n");
  }

  void offer(const std::string& pack, const std::string& manifest) {
    WritableFolder folder(source.path() / pack);
    // Both files are three bytes long, so a manifest that lists b.png with the hash of "abc" is
    // wrong by its hash alone.
    EXPECT_TRUE(folder.write("art/a.png", "abc") && folder.write("art/b.png", "abd"));
    EXPECT_TRUE(folder.write("manifest.sha256", manifest));
  }
  void change_room() {
    game.go_to(bare_room);
    // Gives the installation that the change of room sets off time to finish.
    game.wait(60);
  }
  bool ready(Pack pack) { return game.world().state<LoadStatus>().ready(pack); }

  // Both folders stand above the game, which is given their paths, so they are made before it and
  // removed after it.
  TemporaryFolder source;
  TemporaryFolder no_assets;
  Driver game{{.services = {.online = false, .pack_source = source.path()}, .assets = no_assets.path()},
              Rendering::never,
              start_with_pack_rooms};
};

TEST(PackManifest, ListsSizesAndStillReadsThePacksInstalledBeforeThem) {
  // A size follows the hash after one space, and two spaces lead to the path. The older line has
  // two spaces straight after the hash, so its "2x" begins a path and is not taken for a size.
  const auto listed = PackService::files_listed(hash_of_abc + " 3  art/a b.png\n" + hash_of_abc + "  2x/old.png\n");
  ASSERT_EQ(listed.size(), 2);
  EXPECT_EQ(listed[0].size, 3);
  EXPECT_EQ(listed[0].path, "art/a b.png");
  EXPECT_EQ(listed[1].size, std::nullopt);
  EXPECT_EQ(listed[1].path, "2x/old.png");
  // In turn: no path, a size without a path, a single space before the path, and a size that is no
  // number.
  for (const std::string& cut_off :
       {hash_of_abc, hash_of_abc + " 3", hash_of_abc + " 3 art/a.png", hash_of_abc + " x  a"}) {
    EXPECT_TRUE(PackService::files_listed(cut_off + "\n").empty()) << cut_off;
  }
}

TEST_F(Packs, AreInstalledInTurnOnceOnlineAndStay) {
  game.until(rm_main_menu);
  change_room();
  EXPECT_FALSE(ready(Pack::police_game));
  game.device().connected = true;
  change_room();
  EXPECT_TRUE(ready(Pack::police_game) && ready(Pack::trains_game) && !ready(Pack::island_game));
  game.restart();
  EXPECT_TRUE(ready(Pack::trains_game));
  EXPECT_EQ(game.platform().assets.read("trains_game/art/a.png"), "abc");
}

TEST_F(Packs, OneThatBeliesItsManifestLeavesNoTraceAndHoldsUpTheNext) {
  // The link leads to a file with the right size and hash, so only its being a link can have it
  // refused.
  std::filesystem::create_symlink(source.path() / "trains_game/art/a.png",
                                  source.path() / "game_policeracing/link.png");
  game.until(rm_main_menu);
  game.wait(20);
  game.device().connected = true;
  for (const char* second_file : {"art/b.png", "art/absent.png", "../trains_game/art/a.png", "link.png"}) {
    offer("game_policeracing", hash_of_abc + " 3  art/a.png\n" + hash_of_abc + " 3  " + second_file + "\n");
    change_room();
    // The second pack is sound, yet it must wait while the first one fails.
    EXPECT_FALSE(ready(Pack::police_game) || ready(Pack::trains_game)) << second_file;
    // The first file matched its manifest, but nothing of a refused pack may stay.
    EXPECT_FALSE(game.platform().assets.exists("game_policeracing/art/a.png")) << second_file;
  }
}

TEST_F(Packs, APartOfOneIsNotReadyUntilItHasBeenInstalledAgain) {
  // A folder with the pack's name and a stray file in it does not make the pack ready.
  ASSERT_TRUE(WritableFolder(no_assets.path()).write("game_policeracing/stray.txt", "?"));
  game.until(rm_main_menu);
  EXPECT_FALSE(ready(Pack::police_game));
  game.device().connected = true;
  change_room();

  ASSERT_TRUE(game.platform().saves.remove("packs/trains_game/art/a.png"));
  game.restart();
  EXPECT_TRUE(ready(Pack::police_game) && !ready(Pack::trains_game));
  game.until(rm_main_menu);
  change_room();
  EXPECT_TRUE(ready(Pack::trains_game));
}

TEST_F(Packs, OneWhoseRoomsTheProgramLacksIsNotReady) {
  Driver roomless({.assets = source.path()}, Rendering::never, [](World& world) {
    world.add_room({rm_race});
    world.add_room({rm_game_puzzle});
    world.create<PackDownloader>();
  });
  const auto& status = roomless.world().state<LoadStatus>();
  // The source serves as the shipped assets here, so both packs are present and only the rooms
  // differ: these two are enough for the first pack but not for the second.
  EXPECT_TRUE(status.ready(Pack::police_game) && !status.ready(Pack::trains_game));
}

TEST_F(Packs, TheLanguageDialogsRetryFetchesTheDevicesVoices) {
  offer("sound/de", hash_of_abc + " 3  art/a.png\n");
  BareGame parent(rm_main_menu, {.services = {.pack_source = source.path()}});
  parent.wait(90);  // the game packs are fetched first
  parent.device().language_code = "de";
  parent.go_to(rm_langSel);
  open_dialog(parent.world(), DialogKind::start_lang);
  parent.wait(2);
  parent.press<obj_dlg_btn>();
  parent.wait(10);
  EXPECT_FALSE(parent.world().exists<obj_dlg>() || parent.world().exists<obj_btn_lang>());
  EXPECT_EQ(parent.platform().assets.read("sound/de/art/a.png"), "abc");
}

}  // namespace
}  // namespace wf
