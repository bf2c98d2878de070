#include <fmt/core.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ranges>

#include "drive/commands.hpp"
#include "drive/inspection.hpp"
#include "support/gameplay.hpp"

/// Golden replays: scripted plays of the town and of the railway's, the island's and the police race's games, with a
/// fingerprint of the game's state every 30 frames, which must come out the same in every later build. Each NAME.replay
/// in this folder holds two lines: the script, its commands separated by `;`, and the fingerprints, each `FRAME:` and
/// one hash for each part of the state. A new replay, or one whose behaviour changes on purpose, is recorded with
/// WHEELFORD_RECORD_REPLAYS=1.
namespace wf {
namespace {

namespace fs = std::filesystem;

constexpr int frames_between_fingerprints = 30;
const fs::path folder = WHEELFORD_REPLAYS;

bool recording() {
  const char* value = std::getenv("WHEELFORD_RECORD_REPLAYS");
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

std::vector<std::string> replay_names() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".replay") names.push_back(entry.path().stem().string());
  }
  std::ranges::sort(names);
  return names;
}

/// The pieces between the separators, with no blanks around them; empty ones are left out.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (const auto piece : std::views::split(text, separator)) {
    Words words(std::string_view(piece.begin(), piece.end()));
    if (!words.empty()) pieces.emplace_back(words.rest());
  }
  return pieces;
}

/// The state at one moment, in the replay's words: "540:" and a hash of each part, cut to 32 bits.
std::string checkpoint(std::int64_t frame, const Fingerprint& hashes) {
  std::string text = fmt::format("{}:", frame);
  for (const std::uint64_t hash : hashes) {
    text += fmt::format("{}{:08x}", text.back() == ':' ? "" : ".", static_cast<std::uint32_t>(hash ^ hash >> 32));
  }
  return text;
}

/// The parts of the state in which two checkpoints differ, or else the frames.
std::string difference(const std::string& was, const std::string& is) {
  const auto parts_of = [](const std::string& text) { return split(text.substr(text.find(':') + 1), '.'); };
  if (was.substr(0, was.find(':')) != is.substr(0, is.find(':'))) return "the frames";
  const auto old_parts = parts_of(was);
  const auto new_parts = parts_of(is);
  std::vector<std::string_view> differ;
  for (std::size_t part = 0; part < state_parts.size(); ++part) {
    if (part >= old_parts.size() || part >= new_parts.size() || old_parts[part] != new_parts[part]) {
      differ.push_back(name_of(state_parts[part]));
    }
  }
  return fmt::format("{}", fmt::join(differ, ", "));
}

struct Played {
  std::vector<std::string> checkpoints;
  std::vector<std::size_t> commands;  ///< the command under way at each checkpoint
};

Played play(const std::vector<std::string>& script) {
  Played played;
  Driver game;
  game.strict_reach = false;
  std::size_t command = 0;
  std::size_t heard = 0;
  const auto take = [&] {
    std::vector<std::string> sounds;
    for (; heard < game.happenings().size(); ++heard) {
      if (game.happenings()[heard].type == Happening::Type::sound) sounds.push_back(game.happenings()[heard].name);
    }
    played.checkpoints.push_back(checkpoint(game.frame(), fingerprint(game.world(), sounds)));
    played.commands.push_back(command);
  };
  game.frame_runner = [&](World& world) {
    world.run_frame();
    if (game.frame() % frames_between_fingerprints == 0) take();
  };
  for (; command < script.size(); ++command) {
    Words words(script[command]);
    nlohmann::ordered_json answer;
    try {
      run_command(game, words, answer);
    } catch (const std::exception& failure) {
      ADD_FAILURE() << "command " << command + 1 << ", `" << script[command] << "`, failed: " << failure.what();
      return played;
    }
  }
  if (game.frame() % frames_between_fingerprints != 0) take();
  expect_clean(game);
  return played;
}

class Replay : public testing::TestWithParam<std::string> {};

TEST_P(Replay, PlaysAsRecorded) {
  const fs::path file = folder / (GetParam() + ".replay");
  std::ifstream in(file);
  std::string script_line;
  std::string checkpoint_line;
  std::getline(in, script_line);
  std::getline(in, checkpoint_line);
  const std::vector<std::string> script = split(script_line, ';');
  ASSERT_FALSE(script.empty()) << file << " has no script";

  const Played played = play(script);
  if (HasFailure()) return;
  if (recording()) {
    std::ofstream(file) << script_line << '\n' << fmt::format("{}", fmt::join(played.checkpoints, " ")) << '\n';
    RecordProperty("recorded", static_cast<int>(played.checkpoints.size()));
    return;
  }

  const std::vector<std::string> recorded = split(checkpoint_line, ' ');
  ASSERT_FALSE(recorded.empty()) << file << " has not been recorded: run it with WHEELFORD_RECORD_REPLAYS=1";
  const auto [was, is] = std::ranges::mismatch(recorded, played.checkpoints);
  if (was == recorded.end() && is == played.checkpoints.end()) return;
  if (is == played.checkpoints.end()) {
    ADD_FAILURE() << "the replay now ends at " << played.checkpoints.back() << ", before the recorded " << *was;
  } else if (was == recorded.end()) {
    ADD_FAILURE() << "the replay now goes on past its recorded end, " << recorded.back();
  } else {
    const std::size_t at = static_cast<std::size_t>(is - played.checkpoints.begin());
    const std::string_view frame = std::string_view(*is).substr(0, is->find(':'));
    ADD_FAILURE() << "the replay first differs at frame " << frame << ", in command " << played.commands[at] + 1
                  << ", `" << script.at(std::min(played.commands[at], script.size() - 1))
                  << "`; what differs: " << difference(*was, *is) << "\n  recorded: " << *was
                  << "\n  now:      " << *is;
  }
}

INSTANTIATE_TEST_SUITE_P(TownAndPacks, Replay, testing::ValuesIn(replay_names()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace wf
