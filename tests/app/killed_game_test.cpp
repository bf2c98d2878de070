// The game is killed at random moments of railway, race and island play, and must start normally every time after, with
// the railway's record as it last stood on disk.

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "core/progress/railway_stages.hpp"
#include "platform/files/temporary_folder.hpp"
#include "support/stage_table.hpp"

namespace wf {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

// Four lineages of fifty make two hundred kills. Under the sanitizers every start is slow, and fewer must do.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kills_per_lineage = 10;
#else
constexpr int kills_per_lineage = 50;
#endif

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The scripted game as a process of its own, on that save folder; stdout goes to a file beside the script.
class GameProcess {
 public:
  GameProcess(const std::filesystem::path& saves, const std::filesystem::path& work, const std::string& script)
      : answers_(work / "answers.jsonl") {
    const auto script_file = work / "script.txt";
    std::ofstream(script_file) << script;
    std::vector<std::string> arguments{WHEELFORD_DRIVE, "--save-dir", saves.string(), script_file.string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    process_ = fork();
    if (process_ < 0) throw std::runtime_error("cannot start the game");
    if (process_ == 0) {
      const int out = ::open(answers_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int nothing = ::open("/dev/null", O_WRONLY);
      dup2(out, STDOUT_FILENO);
      dup2(nothing, STDERR_FILENO);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess() {
    if (process_ > 0) kill();
  }

  void kill() {
    ::kill(process_, SIGKILL);
    ::waitpid(process_, nullptr, 0);
    process_ = 0;
  }
  /// The exit code.
  int wait() {
    int status = 0;
    ::waitpid(process_, &status, 0);
    process_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  /// Every whole line that the game answered.
  std::vector<Json> answers() const {
    std::vector<Json> read;
    std::ifstream in(answers_);
    for (std::string line; std::getline(in, line);) {
      if (in.eof()) break;  // cut off by the kill
      read.push_back(Json::parse(line));
    }
    return read;
  }

 private:
  std::filesystem::path answers_;
  pid_t process_ = 0;
};

/// Plays on from where the railway's record stands: that stage's chain, then a race, then an island's dock.
std::string pack_play(const Json& record, std::minstd_rand& random) {
  int building = record.value("curr_building", 0);
  int stage = record.value("curr_stage", 0);
  if (stage_count(building) <= 0) building = 0;
  if (stage >= stage_count(building)) stage = 0;
  std::string script = fmt::format("goto rm_game_puzzle {} {}\n", building, stage);
  for (int step = 0; step < 6; ++step) script += "play\nget trains_data.json\n";
  script += fmt::format("goto rm_race {}\nmonkey {}\nhome\n", random() % 3, 100 + random() % 300);
  script += "goto island_rm_gm_puzzle\nplay\nhome\n";
  return script;
}

/// How far the railway's record has come with each building: completions count before stages, for a building's stages
/// start again once it is done. A building that a list does not reach has neither.
std::vector<std::pair<int, int>> buildings_done(const Json& record) {
  const auto finished = record.value("finish_build", std::vector<int>{});
  const auto progress = record.value("progress", std::vector<int>{});
  std::vector<std::pair<int, int>> buildings(std::max(finished.size(), progress.size()));
  for (std::size_t i = 0; i < buildings.size(); ++i) {
    buildings[i] = {i < finished.size() ? finished[i] : 0, i < progress.size() ? progress[i] : 0};
  }
  return buildings;
}

/// Every building that `after` has less far than `before`.
std::vector<std::string> losses(const Json& before, const Json& after) {
  const auto was = buildings_done(before);
  auto is = buildings_done(after);
  is.resize(std::max(is.size(), was.size()));
  std::vector<std::string> lost;
  for (std::size_t i = 0; i < was.size(); ++i) {
    if (is[i] >= was[i]) continue;
    lost.push_back(fmt::format("building {}: completed {} times and {} stages, then {} and {}", i, was[i].first,
                               was[i].second, is[i].first, is[i].second));
  }
  return lost;
}

class KilledGame : public testing::TestWithParam<int> {};

TEST_P(KilledGame, StartsNormallyAndKeepsTheRailwayRecord) {
  std::minstd_rand random(static_cast<unsigned>(GetParam()));
  const TemporaryFolder saves;
  const TemporaryFolder work;
  const auto record_file = saves.path() / "trains_data.json";
  // A whole play, uninterrupted, says how long the game may live before it is killed, under sanitizers too.
  const auto start = std::chrono::steady_clock::now();
  // Its plays past the end of the chain fail, in the town, which does not matter here.
  GameProcess(saves.path(), work.path(), pack_play(Json::object(), random)).wait();
  const auto longest_life =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  Json record = Json::parse(read_file(record_file));
  int kills_that_cut_progress = 0;
  for (int kill = 0; kill < kills_per_lineage; ++kill) {
    {
      GameProcess game(saves.path(), work.path(), pack_play(record, random));
      std::this_thread::sleep_for(std::chrono::milliseconds(random() % longest_life.count()));
      game.kill();
    }
    const std::string left = read_file(record_file);
    SCOPED_TRACE(fmt::format("killed {} times; the record left: {}", kill + 1, left));

    GameProcess next(saves.path(), work.path(), "until rm_main_menu\nget trains_data.json\nwait 30\n");
    ASSERT_EQ(next.wait(), 0);
    const std::vector<Json> answers = next.answers();
    ASSERT_EQ(answers.size(), 3u);
    for (const Json& answer : answers) {
      EXPECT_EQ(answer["room"], "rm_main_menu");
      for (const Json& event : answer.value("events", Json::array())) {
        EXPECT_THAT(std::string(event["type"]), testing::Not(testing::AnyOf("fault", "missing"))) << event;
      }
    }
    // The start reads the record that the kill left, and changes nothing of it.
    if (!left.empty()) {
      const Json before = Json::parse(left);
      EXPECT_EQ(answers[1].value("value", Json()), before);
      EXPECT_THAT(losses(record, before), testing::IsEmpty()) << "progress was lost";
      if (before != record) ++kills_that_cut_progress;
      record = before;
    }
    for (const auto& entry : std::filesystem::directory_iterator(saves.path())) {
      EXPECT_NE(entry.path().extension(), ".tmp") << "a draft outlived its killed writer: " << entry.path();
      EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(".damaged")))
          << "a start found a save damaged";
    }
  }
  // Some kills fell after the record had moved on, not all on start-ups.
  EXPECT_GT(kills_that_cut_progress, 0);
}

INSTANTIATE_TEST_SUITE_P(Lineages, KilledGame, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace wf
