#include "platform/files/files.hpp"

#include <gmock/gmock.h>

#include "platform/files/temporary_folder.hpp"

namespace wf {
namespace {

using testing::ElementsAre;

TEST(Files, AFailedWriteIsReportedAndLeavesOnlyTheOldFile) {
  using enum WritableFolder::WriteStep;
  const TemporaryFolder place;
  WritableFolder saves(place.path());
  ASSERT_TRUE(saves.write("house/profile.json", "old"));

  for (const auto failing : {create, write, flush, rename}) {
    saves.fail_at = [failing](auto step) { return step == failing; };
    EXPECT_FALSE(saves.write("house/profile.json", "new"));
    EXPECT_EQ(saves.read("house/profile.json"), "old");
    EXPECT_THAT(saves.list("house"), ElementsAre("profile.json"));
  }
  // Once the new file has been renamed into place, only a failure to put its folder on the disk is left to report.
  saves.fail_at = [](auto step) { return step == flush_folder; };
  EXPECT_FALSE(saves.write("house/profile.json", "new"));
  EXPECT_EQ(saves.read("house/profile.json"), "new");
  saves.fail_at = {};
  EXPECT_FALSE(saves.write("house/profile.json/below_a_file", "new"));
  EXPECT_FALSE(saves.read("house"));
}

TEST(Files, TheDraftOfAKilledGameGoesWithTheNextWriteOrStart) {
  const TemporaryFolder place;
  WritableFolder saves(place.path());
  // No process has a number as high as the first; the second is always running.
  for (const char* path : {"save.2000000000.tmp", "save.1.tmp", "letter.2000000000.tmp", "save.2000000000.txt"}) {
    ASSERT_TRUE(saves.append(path, "half"));
  }
  ASSERT_TRUE(saves.write("save", "whole"));
  EXPECT_THAT(saves.list(""), ElementsAre("letter.2000000000.tmp", "save", "save.1.tmp", "save.2000000000.txt"));
  // A file that is seldom written would keep its draft for ever, so the start clears them all.
  saves.remove_abandoned_drafts();
  EXPECT_THAT(saves.list(""), ElementsAre("save", "save.1.tmp", "save.2000000000.txt"));
}

TEST(Files, NoPathLeavesItsFolder) {
  const TemporaryFolder place;
  WritableFolder outer(place.path());
  ASSERT_TRUE(outer.write("secret", "kept"));
  ASSERT_TRUE(outer.write("inner/a/file", "inside"));
  WritableFolder inner(place.path() / "inner");

  EXPECT_EQ(inner.read("a/../a/./file"), "inside");
  for (const std::string& path : {std::string("../secret"), std::string("a/../../secret"), std::string("a/file\0x", 8),
                                  (place.path() / "secret").string()}) {
    EXPECT_FALSE(inner.read(path)) << path;
    EXPECT_FALSE(inner.write(path, "lost")) << path;
    EXPECT_FALSE(inner.remove(path)) << path;
  }
  EXPECT_EQ(outer.read("secret"), "kept");
}

TEST(Files, EachDamagedFileIsKeptUnderItsOwnName) {
  const TemporaryFolder place;
  WritableFolder saves(place.path());
  for (const char* bytes : {"first", "second"}) {
    ASSERT_TRUE(saves.write("save", bytes));
    ASSERT_TRUE(saves.keep_aside("save"));
  }
  EXPECT_THAT(saves.list(""), ElementsAre("save.damaged", "save.damaged2"));
  EXPECT_EQ(saves.read("save.damaged"), "first");

  // A folder in a file's place is no file that the game wrote: the next write keeps it aside too.
  ASSERT_TRUE(saves.write("save/inside", "third"));
  EXPECT_TRUE(saves.write("save", "fourth"));
  EXPECT_EQ(saves.read("save"), "fourth");
  EXPECT_EQ(saves.read("save.damaged3/inside"), "third");
}

TEST(Files, ASaveFolderIsMadeAndToldFromWhatCannotHoldSaves) {
  const TemporaryFolder place;
  ASSERT_TRUE(WritableFolder(place.path()).write("plain", "a file"));
  const SaveFolderCheck made = check_save_folder(place.path() / "new/saves");
  EXPECT_TRUE(made.usable && made.writable) << made.reason;
  EXPECT_THAT(Folder(place.path() / "new/saves").list(""), testing::IsEmpty());
  for (const auto& unusable :
       {place.path() / "plain", place.path() / "plain/below", std::filesystem::path("/proc/1")}) {
    const SaveFolderCheck check = check_save_folder(unusable);
    EXPECT_FALSE(check.usable) << unusable;
    EXPECT_FALSE(check.reason.empty()) << unusable;
  }
}

TEST(Files, InstalledPacksLieUnderTheShippedAssets) {
  const TemporaryFolder place;
  WritableFolder both(place.path());
  for (const char* path : {"shipped/art/b", "packs/art/a", "packs/art/b"}) ASSERT_TRUE(both.write(path, path));
  const Assets assets(Folder(place.path() / "shipped"), Folder(place.path() / "packs"));

  EXPECT_EQ(assets.read("art/a"), "packs/art/a");
  EXPECT_EQ(assets.read("art/b"), "shipped/art/b");
  EXPECT_THAT(assets.list("art"), ElementsAre("a", "b"));
}

}  // namespace
}  // namespace wf
