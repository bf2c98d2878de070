/*
 * Checks what the game reads from and writes to its save files, mostly by changing those files
 * between two starts of one driver. The usual order is to run to the main menu so that the files
 * exist, stop the game, alter them, and run to the menu again. The files are then read back, along
 * with the log and analytics the driver recorded. Unusable content must give way to defaults
 * without keeping the game from starting.
 */
#include <nlohmann/json.hpp>

#include "core/progress/town.hpp"
#include "core/progress/trains_data.hpp"
#include "core/saves/save_format.hpp"
#include "core/saves/saves.hpp"
#include "core/saves/version.hpp"
#include "support/gameplay.hpp"

namespace wf {
namespace {

using Json = nlohmann::json;

// The tests for damage, for folders in place of files and for wrong types all loop over this list,
// so a save file not named here escapes all three.
constexpr std::array save_files{"setting.json",    "user_data.json",         "metrica.json",
                                "upd.map",         "island_data.json",       "ver.json",
                                "discovered.json", "policeracing_save.json", "trains_data.json"};

void write(Driver& game, std::string_view file, std::string_view bytes) {
  // A failed ASSERT returns from this helper alone; the calling test goes on.
  ASSERT_TRUE(game.platform().saves.write(file, bytes));
}

TEST(Saves, OneTimeKeysTellANewPlayerFromAnOldOne) {
  struct Case {
    const char* earlier_runs;
    const char* tutor_stage;
    int old_user;
    int later_tutorials_done;
  };
  // Earlier runs make an old user, and a stored tutor stage of 3 also marks the later tutorials as
  // done, while stage 2 does not.
  for (const Case& player : {Case{"0", "0", 0, 0}, {"4", "3", 1, 1}, {"4", "2", 1, 0}}) {
    Driver game;
    game.put("setting.json", "run", player.earlier_runs);
    game.put("user_data.json", "menu_tutor_stage", player.tutor_stage);
    game.put("user_data.json", "coin_cnt", "40");
    game.wait();
    game.restart();
    const Json user = game.get("user_data.json");
    EXPECT_EQ(user["old_tutor_user"], player.old_user);
    EXPECT_EQ(user["new_ab_change_pl_user"], 1 - player.old_user);
    EXPECT_EQ(user["car_drag_tutor"], player.later_tutorials_done);
    EXPECT_EQ(user["coin_cnt"], 40);
    // The game starts twice after the values are put, so a stored run of 4 ends as 6. The whole
    // file is compared, so any further key in it would fail the test.
    EXPECT_EQ(game.get("setting.json"), Json({{"run", std::stoi(player.earlier_runs) + 2}}));
  }
}

TEST(Saves, DamagedFilesAreKeptAsideAndTheGameStarts) {
  using Damage = std::string (*)(std::string);
  // An empty file, the first half of the real one, and seven bytes of rubbish. The length is given
  // for the last because the literal holds a zero byte, at which the string would otherwise end.
  const Damage damages[] = {
      [](std::string) { return std::string(); },
      [](std::string bytes) { return bytes.erase(bytes.size() / 2); },
      [](std::string) { return std::string("\xff\xfe\0\n[[[", 7); },
  };
  for (const Damage damage : damages) {
    Driver game;
    game.until(rm_main_menu);
    game.stop();
    WritableFolder& saves = game.platform().saves;
    std::map<std::string, std::string> damaged;
    // The map keeps the damaged bytes for the comparison with the copy set aside. Reading through
    // value() throws if the first run did not write one of the files.
    for (const std::string file : save_files) write(game, file, damaged[file] = damage(saves.read(file).value()));

    game.until(rm_main_menu);
    for (const auto& [file, bytes] : damaged) EXPECT_EQ(game.platform().saves.read(file + ".damaged"), bytes) << file;
    // The count begins again at 1, since the damaged file's old count could not be used.
    EXPECT_EQ(game.get("setting.json")["run"], 1);
    EXPECT_EQ(game.count(Happening::Type::analytics, "catch_ud_get_json"), 1);
    expect_clean(game);
  }
}

TEST(Saves, AFolderInAFilesPlaceIsKeptAsideAndTheFileWrittenAnew) {
  Driver game;
  game.until(rm_main_menu);
  game.stop();
  const std::filesystem::path root = game.platform().saves.root();
  for (const std::string file : save_files) {
    std::filesystem::remove(root / file);
    // The inner folder makes the outer one non-empty, so a plain remove could not clear it away,
    // and finding it later shows that the contents were moved along.
    std::filesystem::create_directories(root / file / "inside");
  }
  game.until(rm_main_menu);
  for (const std::string file : save_files) {
    EXPECT_TRUE(std::filesystem::is_directory(root / (file + ".damaged") / "inside")) << file;
    EXPECT_TRUE(std::filesystem::is_regular_file(root / file)) << file;
  }
  expect_clean(game);
}

TEST(Saves, AChangedDigitIsNoticed) {
  std::string bytes = encode_save({{"coin_cnt", 40.0}});
  // The untouched bytes must decode first, so that the refusal below can be put down to the one
  // changed character.
  ASSERT_TRUE(decode_save(bytes));
  bytes[bytes.rfind('4')] = '9';
  EXPECT_FALSE(decode_save(bytes));
}

TEST(Saves, ValuesOfTheWrongTypeReadAsTheirDefaults) {
  // A string shaped like a path, a list, a null, and a number far beyond the range of any integer
  // type.
  for (const char* wrong : {"\"../../x\"", "[1]", "null", "1e300"}) {
    Driver game;
    game.until(rm_main_menu);
    game.stop();
    for (const char* file : save_files) {
      // The loop walks over a copy, so putting values into the file does not disturb it.
      const Json stored = game.get(file);
      for (const auto& entry : stored.items()) game.put(file, entry.key(), wrong);
    }
    game.until(rm_main_menu);
    const auto& saves = game.world().state<Saves>();
    EXPECT_EQ(saves.current_mod, "en") << wrong;
    EXPECT_TRUE(saves.sound && saves.setting.get(keys::fuel_tutorial)) << wrong;
    EXPECT_EQ(saves.user_data.get(keys::coin_cnt), 0) << wrong;
    EXPECT_EQ(get_progress(game.world()), 0) << wrong;
    expect_clean(game);
  }
}

TEST(Saves, AFailedWriteIsLoggedAndLeavesTheOldFile) {
  using enum WritableFolder::WriteStep;
  // No process can have this number, so its draft is one that a killed game left.
  constexpr std::string_view abandoned_draft = "setting.json.4194305.tmp";
  for (const auto failing : {create, WritableFolder::WriteStep::write, flush, rename}) {
    Driver game;
    World& world = game.world();
    WritableFolder& saves = game.platform().saves;
    ASSERT_TRUE(saves.write(abandoned_draft, "wheelford-save 1"));
    set_progress(world, 0, 5);
    // Progress does not go down: the 3 leaves the stored 5 alone, which is why 5 is still expected
    // after the failed write of 6.
    set_progress(world, 0, 3);
    EXPECT_FALSE(saves.exists(abandoned_draft));
    const int lines = game.count(Happening::Type::log);
    saves.fail_at = [failing](auto step) { return step == failing; };
    set_progress(world, 0, 6);
    world.state<TrainsData>().end_first_run(RailwayGame::wash);
    EXPECT_EQ(game.get("setting.json")["house_0"], 5);
    EXPECT_EQ(game.get("trains_data.json")["first_run_tutor"][5], 1);
    // Two writes fail, one for each file, and each adds a log line, but analytics hears of the
    // failure once.
    EXPECT_EQ(game.count(Happening::Type::log), lines + 2);
    EXPECT_EQ(game.count(Happening::Type::analytics, "catch_ud_set_json"), 1);
    EXPECT_THAT(saves.list(""), testing::Not(testing::Contains(testing::EndsWith(".tmp"))));

    saves.fail_at = nullptr;
    // With the failure lifted, the next change reaches the file again.
    set_progress(world, 0, 7);
    EXPECT_EQ(game.get("setting.json")["house_0"], 7);
  }
}

TEST(Saves, VersionsCompareNumberByNumber) {
  // Compared as text, 2.2.9 would be the newer, since 9 sorts after 1; as numbers 14 beats 9. A
  // version with fewer parts, such as 2.2, counts as older.
  for (const char* older : {"2.2.9", "2.2.13", "1.30", "2.2"}) EXPECT_TRUE(newer_version("2.2.14", older)) << older;
  // An equal or later version is not older, and neither is one that is empty or malformed.
  for (const char* other : {"2.2.14", "2.10.0", "", "2.", "x"}) EXPECT_FALSE(newer_version("2.2.14", other)) << other;
}

TEST(RailwayRecord, TakesWhatIsSoundFromItsFileAndCarriesTheRest) {
  Driver game;
  write(game, "trains_data.json", R"({"curr_building": 6, "curr_stage": 99, "progress": [3, "x"], "extra": {"a": 1},
      "first_run_tutor": [false, 0], "driver_tutor": "no", "driver_last_figures": [7, 2]})");
  auto& record = game.world().state<TrainsData>();
  EXPECT_EQ(record.get_progress(-1), 0);
  EXPECT_EQ(record.get_progress(6), 0);

  const Json stored = game.get("trains_data.json");
  // Each unusable value is mended on its own: stage 99 becomes 0, the text in progress becomes 0
  // and the list is filled up to seven, while the 3 beside it stays. A key the record does not
  // know, such as extra, is written back unchanged.
  const Json expected = Json::parse(R"({"curr_building": 6, "curr_stage": 0, "progress": [3, 0, 0, 0, 0, 0, 0],
      "finish_build": [0, 0, 0, 0, 0, 0, 0], "extra": {"a": 1}, "first_run_tutor": [false, false, 1, 1, 1, 1],
      "driver_tutor": 1, "driver_last_figures": [-1, 2], "sm_playable_cnt": 3})");
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(stored[key], value) << key;
}

}  // namespace
}  // namespace wf
