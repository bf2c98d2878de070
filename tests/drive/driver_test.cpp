#include <nlohmann/json.hpp>
#include <sstream>

#include "app/options.hpp"
#include "drive/script.hpp"
#include "support/gameplay.hpp"

namespace wf {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

constexpr RoomId rm_yard{"rm_yard"};

class obj_toy : public Instance {};
struct Squeaky {
  virtual ~Squeaky() = default;
};

/// Rolls to wherever the second finger is, and wobbles at random.
class obj_ball final : public Squeaky, public obj_toy {
  void on_step() override {
    if (world().platform().input.finger(1).held) pos = world().touch_pos(1);
    angle = world().random().real(0, 360);
  }
};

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

Played run(const std::string& script, Launch launch = {}, Driver::Start start = start_yard) {
  Driver game(std::move(launch), Rendering::never, std::move(start));
  std::istringstream commands(script);
  std::stringstream lines;
  Played played{run_script(game, commands, lines)};
  for (std::string line; std::getline(lines, line);) played.answers.push_back(Json::parse(line));
  return played;
}

TEST(Script, TouchesInRoomCoordinatesAndListsDerivedKinds) {
  const auto [ok, answers] = run("# a comment\n\ndown 1 228 114  # another\nup 1\nlist obj_toy\nlist Squeaky\n");
  EXPECT_TRUE(ok);
  ASSERT_EQ(answers.size(), 4);
  EXPECT_EQ(answers[0], Json::parse(R"({"ok": true, "frame": 1, "room": "rm_yard",
                                        "events": [{"frame": 0, "type": "room", "name": "rm_yard"}]})"));
  EXPECT_EQ(answers[1]["events"], Json::array());
  EXPECT_EQ(answers[2]["instances"].size(), 2);
  EXPECT_EQ(answers[3]["instances"], Json::parse(R"([{"id": 1, "kind": "obj_ball", "x": 228, "y": 114, "depth": 0,
                                                     "visible": true, "box": [228, 114, 228, 114]}])"));
}

TEST(Script, AFailedCommandSaysWhyAndTheNextStillRuns) {
  const std::pair<std::string, std::string> mistakes[] = {
      {"jump", "no command jump"},        {"wait", "usage: wait N"},
      {"tap 1 2 3", "usage: tap X Y"},    {"wait -1", "-1 is not"},
      {"tap nan 2", "nan is not"},        {"down 5 200 100", "no touch slot 5"},
      {"key any", "no key any"},          {"until rm_nowhere", "no room"},
      {"goto rm_yard 6", "no vehicle 6"}, {"play", "no game to win"},
      {"get ../elsewhere", "missing"},    {"put setting.json sound 0", "before the game starts"},
  };
  for (const auto& [line, reason] : mistakes) {
    const auto [ok, answers] = run("wait 1\n" + line + "\nwait 1\n");
    EXPECT_FALSE(ok) << line;
    EXPECT_THAT(answers.at(1).value("error", ""), HasSubstr(reason));
    EXPECT_EQ(answers.at(2)["frame"], 2) << line;
  }
}

TEST(Script, WhatIsPutInASaveOutlivesARestart) {
  const auto [ok, answers] = run("put setting.json lang \"a #b\"\nrestart\nget setting.json\n");
  EXPECT_TRUE(ok);
  EXPECT_EQ(answers.at(2)["value"]["lang"], "a #b");
}

TEST(Script, TheSameSeedPlaysTheRealGameTheSameWay) {
  const auto hash_with = [](std::uint64_t seed) {
    return run("monkey 900\nstats\n", {.seed = seed}, start_game).answers.at(1).at("hash");
  };
  EXPECT_EQ(hash_with(5), hash_with(5));
  EXPECT_NE(hash_with(5), hash_with(6));
}

TEST(Driver, GivesUpInTimeAndCannotTouchOutsideTheView) {
  Driver game({}, Rendering::never, start_yard);
  EXPECT_THROW(game.wait_until([] { return false; }, 20), DriveError);
  EXPECT_EQ(game.frame(), 20);
  EXPECT_THROW(game.tap({99, 100}), DriveError);

  game.monkey(200);
  EXPECT_EQ(game.frame(), 220);
  for (int slot = 0; slot < touch_slots; ++slot) EXPECT_FALSE(game.platform().input.finger(slot).held);
}

TEST(Options, EachMistakeGetsOneLineAndItsExitCode) {
  struct Case {
    std::vector<const char*> arguments;
    int code;
    const char* named;
  };
  const Case cases[] = {
      {{"--size", "800"}, 2, "--size"},
      {{"--size", "0x600"}, 2, "--size"},
      {{"--seed", "-1"}, 2, "--seed"},
      {{"--lang", "../x"}, 2, "--lang"},
      {{"--platform", "toaster"}, 2, "--platform"},
      {{"--louder"}, 2, "--louder"},
      {{"--services", "absent.json"}, 2, "absent.json"},
      {{"--assets", "absent"}, 1, "no baked assets"},
  };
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
