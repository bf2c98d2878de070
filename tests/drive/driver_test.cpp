/*
 * Small made-up worlds, and for two tests the game's own start, are driven by text commands, with
 * the answers checked as JSON. A start function adds a room and starts the world in it; run_script
 * then reads commands from one stream and writes an answer line per command to another. Most tests
 * go through run(), which builds a fresh Driver and hands back the parsed answers; those that must
 * prepare files or keep a game over several scripts hold a Driver themselves. The last tests call
 * the Driver directly, and check how run_program turns down bad options.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/options.hpp"
#include "core/art/loading.hpp"
#include "core/progress/switches.hpp"
#include "core/saves/saves.hpp"
#include "core/sound/player.hpp"
#include "drive/script.hpp"
#include "platform/files/temporary_folder.hpp"
#include "platform/services/outside_services.hpp"
#include "support/gameplay.hpp"

namespace wf {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

constexpr RoomId rm_yard{"rm_yard"};

class obj_toy : public Instance {};
// Not an Instance: it is polymorphic by its virtual destructor alone, and listing by its name must
// still find the ball.
struct Squeaky {
  virtual ~Squeaky() = default;
};

/// Rolls to wherever the second finger is, and wobbles at random.
class obj_ball final : public Squeaky, public obj_toy {
  void on_step() override {
    // Once the finger is lifted the ball stays where it was, so a script can lift it and list the
    // ball afterwards.
    if (world().platform().input.finger(1).held) pos = world().touch_pos(1);
    angle = world().random().real(0, 360);
  }
};

/// Stops the hum when a finger comes down.
class obj_hum_stopper final : public Instance {
  void on_step() override {
    if (world().platform().input.finger(0).held) world().mixer().stop("gc_wash_sparkle");
  }
};

// The camera's corner is away from the origin, so room and view coordinates differ: room point
// 228, 114 lies at 128, 64 in the view. The ball is created first and so gets id 1.
void start_yard(World& world) {
  world.add_room({rm_yard, [](World& yard) {
                    yard.camera = Rect::at({100, 50}, {512, 256});
                    yard.create<obj_ball>();
                    yard.create<obj_toy>();
                  }});
  world.start(rm_yard);
}

struct Played {
  bool ok = false;
  std::vector<Json> answers;
};

// The answers are parsed after the whole script has run. A line that is not valid JSON makes the
// parser throw, which fails the test.
Played run(const std::string& script, Launch launch = {}, Driver::Start start = start_yard) {
  Driver game(std::move(launch), Rendering::never, std::move(start));
  std::istringstream commands(script);
  std::stringstream lines;
  Played played{run_script(game, commands, lines)};
  for (std::string line; std::getline(lines, line);) played.answers.push_back(Json::parse(line));
  return played;
}

TEST(Script, TouchesInRoomCoordinatesAndListsDerivedKinds) {
  // Six lines give four answers: the comment and the blank line give none, and what follows a #
  // after a command is ignored.
  const auto [ok, answers] = run("# a comment\n\ndown 1 228 114  # another\nup 1\nlist obj_toy\nlist Squeaky\n");
  EXPECT_TRUE(ok);
  ASSERT_EQ(answers.size(), 4);
  EXPECT_EQ(answers[0], Json::parse(R"({"ok": true, "frame": 1, "room": "rm_yard",
                                        "events": [{"frame": 0, "type": "room", "name": "rm_yard"}]})"));
  EXPECT_EQ(answers[1]["events"], Json::array());
  // Both the plain toy and the ball, whose class derives from obj_toy, are counted.
  EXPECT_EQ(answers[2]["instances"].size(), 2);
  Json ball = answers[3]["instances"].at(0);
  EXPECT_THAT(ball["angle"].get<double>(), testing::AllOf(testing::Ge(0), testing::Lt(360)));
  // The angle is random, so its range is checked first and it is then taken out to let the rest be
  // compared exactly. With no sprite, the box shrinks to the ball's position.
  ball.erase("angle");
  EXPECT_EQ(ball, Json::parse(R"({"id": 1, "kind": "obj_ball", "x": 228, "y": 114, "depth": 0, "visible": true,
                                  "box": [228, 114, 228, 114], "scale": [1, 1], "sprite": ""})"));
}

/// Art as the game loads it: under a name of its own, under its path, built in, and missing.
void start_studio(World& world) {
  world.add_room({rm_yard, [](World& studio) {
                    const auto place = [&](Sprite sprite, Vec2 scale, double angle) {
                      Instance& it = *studio.create<obj_toy>();
                      it.set_sprite(std::move(sprite));
                      it.scale = scale;
                      it.angle = angle;
                      return &it;
                    };
                    place(loadSprite(studio, "menu/pause/spr_frame.png", "spr_pause_substrate"), {2, 0.5}, 30);
                    // The skeleton needs an animation playing, which is why place() returns the
                    // instance. The script's twelve frames then carry it past frame 0.
                    place(loadSprite(studio, "game_repair/Grinder.json"), {-1, 1}, 0)->figure.play("action_2");
                    place(studio.graphics().builtin("spr_age_button"), {1, 1}, 0);
                    place(loadSprite(studio, "absent.png"), {1, 1}, 0);
                  }});
  world.start(rm_yard);
}

TEST(Script, ListsEachSpriteByItsLoadedNameAndASkeletonsAnimation) {
  const auto [ok, answers] = run("wait 12\nlist obj_toy\n", {}, start_studio);
  EXPECT_TRUE(ok);
  const Json& toys = answers.at(1)["instances"];
  ASSERT_EQ(toys.size(), 4);
  EXPECT_EQ(toys[0]["sprite"], "spr_pause_substrate");
  EXPECT_EQ(toys[0]["scale"], Json::parse("[2, 0.5]"));
  EXPECT_EQ(toys[0]["angle"], 30);
  EXPECT_EQ(toys[1]["sprite"], "game_repair/Grinder.json");
  EXPECT_EQ(toys[1]["scale"], Json::parse("[-1, 1]"));
  EXPECT_EQ(toys[1]["animation"], "action_2");
  EXPECT_GT(toys[1]["frame"].get<double>(), 0);
  EXPECT_EQ(toys[2]["sprite"], "spr_age_button");
  EXPECT_EQ(toys[3]["sprite"], "spr_gear") << "the stand-in for a picture that failed";
  // The three still pictures, the replaced one among them, must not list the fields that belong to
  // a skeleton.
  for (const int picture : {0, 2, 3}) {
    EXPECT_FALSE(toys[picture].contains("animation") || toys[picture].contains("frame")) << toys[picture];
  }
}

/// Starts a click, a hum that a finger's press stops, and a voice line that speaks to its end.
void start_sounds(World& world) {
  world.add_room({rm_yard, [](World& room) {
                    // Set before voicePlay, since the voice line is looked for under the current
                    // mod: "hello" becomes "en/voice/hello".
                    room.state<Saves>().current_mod = "en";
                    room.mixer().play("fx_button");
                    // Looped, so it has no end of its own and its sound_end can come from the
                    // stopper alone.
                    room.mixer().play("gc_wash_sparkle", {.loop = true});
                    voicePlay(room, "hello");
                    room.create<obj_hum_stopper>();
                  }});
  world.start(rm_yard);
}

TEST(Script, TellsWhenASoundEndsOrIsStoppedAndWhichAreVoices) {
  Driver game({}, Rendering::never, start_sounds);
  const auto click = game.platform().assets.read("builtin/fx_button.ogg");
  ASSERT_TRUE(click);
  // The click's own bytes serve as the voice recording. They are written to the saves, where
  // installed packs lie, before the script plays its first frame.
  ASSERT_TRUE(game.platform().saves.write(fmt::format("{}/en/voice/hello.ogg", installed_packs_folder), *click));
  std::istringstream commands("wait 5\ntap 200 100\nwait 300\n");
  std::stringstream lines;
  ASSERT_TRUE(run_script(game, commands, lines));

  std::vector<Json> sounds;
  for (std::string line; std::getline(lines, line);) {
    Json answer = Json::parse(line);
    for (Json& event : answer["events"]) {
      if (event["type"] != "room") sounds.push_back(std::move(event));
    }
  }
  // Finds the first event of that type and name, or the end of the list, so the results are
  // asserted before they are read.
  const auto said = [&](std::string_view type, std::string_view name) {
    return std::ranges::find_if(sounds,
                                [&](const Json& event) { return event["type"] == type && event["name"] == name; });
  };
  for (const auto* name : {"fx_button", "gc_wash_sparkle", "en/voice/hello"}) {
    const auto start = said("sound", name);
    const auto end = said("sound_end", name);
    ASSERT_NE(start, sounds.end()) << name;
    ASSERT_NE(end, sounds.end()) << name;
    // An event without the field counts as no voice. Of the three names just the one ending in
    // "hello" should carry it.
    EXPECT_EQ(start->value("voice", false), std::string_view(name).ends_with("hello")) << *start;
    EXPECT_EQ(end->value("voice", false), std::string_view(name).ends_with("hello")) << *end;
  }
  // The wait plays frames 1 to 5, so the tap presses in frame 6 and the hum must end in that same
  // frame.
  EXPECT_EQ(said("sound_end", "gc_wash_sparkle")->at("frame"), 6) << "stopped by the press, while it loops";
  EXPECT_LT(said("sound_end", "fx_button")->at("frame"), 60);
}

/// Asks for a pack that can be installed and for another while that one comes, and later for one that is damaged.
class obj_pack_asker final : public Instance {
  void on_create() override {
    ask("trains_game");
    ask("island_game");
    // Thirty frames leave the first download time to finish, so that the damaged pack is not asked
    // for while another is coming; the script's 60 frames leave time for both.
    later.start(30);
  }
  void ask(std::string_view pack) { world().platform().services.packs.remote_assets_download(pack); }

  Timer later{this, [this] { ask("game_policeracing"); }};
};

TEST(Script, TellsOfEachPackAskedForAndHowItsDownloadEnded) {
  TemporaryFolder source;
  const std::string hash_of_abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
  // Both files are three bytes long and both manifests carry the hash of "abc". The first pack
  // matches it; the second holds "abd", so its length is right and the hash alone gives it away.
  for (const auto& [pack, contents] : {std::pair{"trains_game", "abc"}, std::pair{"game_policeracing", "abd"}}) {
    WritableFolder folder(source.path() / pack);
    ASSERT_TRUE(folder.write("a.png", contents) && folder.write("manifest.sha256", hash_of_abc + " 3  a.png\n"));
  }
  const auto [ok, answers] = run("wait 60\n", {.services = {.pack_source = source.path()}}, [](World& world) {
    world.add_room({rm_yard, [](World& yard) { yard.create<obj_pack_asker>(); }});
    world.start(rm_yard);
  });
  EXPECT_TRUE(ok);
  std::vector<std::pair<std::string, std::string>> told;
  // The script is one command, so the events of its 60 frames are in a single answer, in the order
  // they happened. The refusal has to come between the first pack's start and its completion.
  for (const Json& event : answers.at(0)["events"]) {
    if (event["type"] == "pack") told.emplace_back(event["name"], event["state"]);
  }
  const std::vector<std::pair<std::string, std::string>> expected{{"trains_game", "start"},
                                                                  {"island_game", "refused"},
                                                                  {"trains_game", "complete"},
                                                                  {"game_policeracing", "start"},
                                                                  {"game_policeracing", "error"}};
  EXPECT_EQ(told, expected);
}

TEST(Script, AFailedCommandSaysWhyAndTheNextStillRuns) {
  const std::pair<std::string, std::string> mistakes[] = {
      {"jump", "no command jump"},        {"wait", "usage: wait N"},
      {"tap 1 2 3", "usage: tap X Y"},    {"wait -1", "-1 is not"},
      {"tap nan 2", "nan is not"},        {"down 5 200 100", "no touch slot 5"},
      {"key any", "no key any"},          {"until rm_nowhere", "no room"},
      {"goto rm_yard 6", "no vehicle 6"}, {"play", "no game to win"},
      {"get ../elsewhere", "missing"},    {"put setting.json sound 0", "before the game starts"},
      {"switch ads 1", "no switch ads"},  {"switch ad on", "0 or 1, not on"},
  };
  for (const auto& [line, reason] : mistakes) {
    // The mistake stands between two waits. The first brings the game to frame 1, which also makes
    // it too late for put; the second must reach frame 2, which shows that a failed command
    // neither ends the script nor uses up a frame.
    const auto [ok, answers] = run("wait 1\n" + line + "\nwait 1\n");
    EXPECT_FALSE(ok) << line;
    // An answer without an error reads as empty text, so a mistake that went through fails here
    // with a plain message instead of an exception.
    EXPECT_THAT(answers.at(1).value("error", ""), HasSubstr(reason));
    EXPECT_EQ(answers.at(2)["frame"], 2) << line;
  }
}

TEST(Script, TurnsAFeatureSwitchOnAndOff) {
  // One Driver serves all the scripts below, so a switch set by one is still set when the next
  // runs.
  Driver game({}, Rendering::never, start_yard);
  const auto turn = [&](std::string_view line) {
    std::istringstream commands{std::string(line)};
    std::stringstream answers;
    EXPECT_TRUE(run_script(game, commands, answers)) << answers.str();
  };
  const Switches& switches = game.world().state<Switches>();
  turn("switch enable_interactive_video 1\nswitch ad 0\n");
  EXPECT_TRUE(switches.enable_interactive_video);
  EXPECT_FALSE(switches.ad);
  turn("switch enable_interactive_video 0\n");
  EXPECT_FALSE(switches.enable_interactive_video);
  turn("restart\n");
  // The switches are fetched anew from the world after the restart, not through the earlier
  // reference. The ad switch was turned off and must be on again: a restart does not keep
  // switches.
  EXPECT_TRUE(game.world().state<Switches>().ad);
}

TEST(Script, WhatIsPutInASaveOutlivesARestart) {
  // Inside quotes a # belongs to the value and starts no comment. The put comes first because it
  // is refused once the game has started.
  const auto [ok, answers] = run("put setting.json lang \"a #b\"\nrestart\nget setting.json\n");
  EXPECT_TRUE(ok);
  EXPECT_EQ(answers.at(2)["value"]["lang"], "a #b");
}

TEST(Script, TheSameSeedPlaysTheRealGameTheSameWay) {
  const auto hash_with = [](std::uint64_t seed) {
    // A new Driver is made for each call, so nothing carries over from the run before. The
    // differing seeds guard against a hash that would ignore what was played.
    return run("monkey 900\nstats\n", {.seed = seed}, start_game).answers.at(1).at("hash");
  };
  EXPECT_EQ(hash_with(5), hash_with(5));
  EXPECT_NE(hash_with(5), hash_with(6));
}

TEST(Driver, GivesUpInTimeAndCannotTouchOutsideTheView) {
  Driver game({}, Rendering::never, start_yard);
  EXPECT_THROW(game.wait_until([] { return false; }, 20), DriveError);
  EXPECT_EQ(game.frame(), 20);
  // The view begins at x 100, so 99 is one unit outside it. The refused tap takes no frame: the
  // 200 monkey frames below end at 220, counted from 20.
  EXPECT_THROW(game.tap({99, 100}), DriveError);

  game.monkey(200);
  EXPECT_EQ(game.frame(), 220);
  for (int slot = 0; slot < touch_slots; ++slot) EXPECT_FALSE(game.platform().input.finger(slot).held);
}

TEST(Driver, TakesShotAfterShotWithoutGrowing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer holds freed memory back on purpose, so the resident size tells nothing here";
#endif
  constexpr int shots = 60;
  // Sixty frames kept by mistake would come to 60 x 3.5 = 210 MiB, far above this limit.
  constexpr double most_growth = 8;  // MiB; a frame at this size is 3.5
  const TemporaryFolder folder;
  const std::filesystem::path picture = folder.path() / "shot.png";
  Driver game({.size = screens::wide}, Rendering::on_demand);
  game.put("user_data.json", "menu_tutor_stage", "3");
  game.until(rm_main_menu);
  // One shot is taken before measuring, so that memory claimed once and then reused does not count
  // as growth.
  game.shot(picture);
  const double before = resident_mebibytes();
  for (int shot = 0; shot < shots; ++shot) {
    game.wait(1);
    game.shot(picture);
  }
  EXPECT_LT(resident_mebibytes() - before, most_growth);
}

TEST(Options, EachMistakeGetsOneLineAndItsExitCode) {
  struct Case {
    std::vector<const char*> arguments;
    int code;
    const char* named;
  };
  // Saves that could not be kept: a plain file, a device, and a folder of the system's in which no file can be made.
  const TemporaryFolder place;
  // Held in a named string because the cases keep bare pointers into it.
  const std::string plain_file = (place.path() / "saves").string();
  ASSERT_TRUE(WritableFolder(place.path()).write("saves", "not a folder"));
  const Case cases[] = {
      {{"--save-dir", plain_file.c_str()}, 2, "--save-dir"},
      {{"--save-dir", "/dev/null"}, 2, "--save-dir"},
      {{"--save-dir", "/proc/1"}, 2, "--save-dir"},
      {{"--size", "800"}, 2, "--size"},
      {{"--size", "0x600"}, 2, "--size"},
      {{"--seed", "-1"}, 2, "--seed"},
      {{"--lang", "../x"}, 2, "--lang"},
      {{"--platform", "toaster"}, 2, "--platform"},
      {{"--louder"}, 2, "--louder"},
      {{"--services", "absent.json"}, 2, "absent.json"},
      {{"--assets", "absent"}, 1, "no baked assets"},
  };
  // Copied, as the program's name is put in front of the arguments. The callback returns 0, so a
  // mistake that slipped through would show up as exit code 0.
  for (Case mistake : cases) {
    mistake.arguments.insert(mistake.arguments.begin(), "wheelford");
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_program(Program::game, mistake.arguments, [](const Options&) { return 0; }), mistake.code);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr(mistake.named));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  }
}

}  // namespace
}  // namespace wf
