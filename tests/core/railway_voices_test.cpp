// The railway's games are led by voice. These tests hold the voice tables to the baked voices, and hold that a game
// that waits for a line goes on whether or not the line can be heard.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "campaigns/railway/neighbours.hpp"
#include "campaigns/railway/voices.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/rooms/room_ids.hpp"
#include "core/saves/saves.hpp"
#include "core/sound/player.hpp"
#include "core/sound/railway_voices.hpp"
#include "support/bare_rooms.hpp"

namespace wf {
namespace {

using testing::ElementsAre;

TEST(RailwayVoices, TablesNameTheLinesOfEachGameAndStage) {
  struct Case {
    std::string got;
    std::string_view expected;
  };
  const auto opening = [](int code, int vehicle, int variant) {
    return opening_voice(opening_line(code).value(), vehicle, variant);
  };
  const auto stock = [](int building, int stage) {
    const auto line = warehouse_start_voice(building, stage).value();
    return fmt::format("{}{}", line.stem, fmt::join(line.endings, "|"));
  };
  for (const auto& [got, expected] : std::initializer_list<Case>{
           {opening(1, 16, 2), "lets/ph_lets_fuel16_2"},
           {opening(111, 16, 3), "lets/ph_lets_fuel16_3"},
           {opening(13, 57, 3), "lets/ph_lets_wash57_3"},
           {praise_voice(10), "inspiration/gc_inspiration_10"},
           {std::string(station_start_voice(6, 14).value()), "hmet15_station"},
           {std::string(station_start_voice(16, 4).value()), "heven5_orient"},
           {std::string(station_start_voice(3, 4).value()), "hchr6_platform"},
           {stock(6, 12), "lets/ph_lets_load57_7_2|3"},
           {stock(2, 1), "lets/ph_lets_load26_3_2|3_3|1"},
           {stock(16, 3), "lets/ph_lets_load43_11_2|11_3|1"},
       }) {
    EXPECT_EQ(got, expected);
  }
  EXPECT_THAT(opening_line(5)->variants, ElementsAre(1, 3));
  EXPECT_THAT(opening_line(3)->variants, ElementsAre(1, 2));
  EXPECT_THAT(opening_line(12)->variants, ElementsAre(1, 2, 3));
  EXPECT_TRUE(opening_line(14)->station);
  for (const int code : {-1, 6, 7, 11, 15, 110}) EXPECT_FALSE(opening_line(code)) << code;
  EXPECT_FALSE(station_start_voice(8, 0) || station_start_voice(6, 15) || station_start_voice(0, -1));
  EXPECT_FALSE(warehouse_start_voice(6, 14) || warehouse_start_voice(0, 0) || warehouse_start_voice(9, 1));
}

TEST(RailwayVoices, EveryLineThatTheTablesCanAskForIsSpokenInEveryVoicedLanguage) {
  BareGame game;
  const Assets& assets = game.platform().assets;
  const auto names = every_railway_voice(game.world());
  // Each vehicle of the stages opens its games, the final trains do not, and 22 and 30 speak as 16.
  EXPECT_THAT(names, testing::Contains("lets/ph_lets_crack56_3"));
  EXPECT_THAT(names, testing::Contains("lets_build/hrwc9_movement"));
  EXPECT_THAT(names,
              testing::Not(testing::Contains(testing::AnyOf("lets/ph_lets_wash22_1", "lets/ph_lets_wash-1_1",
                                                            "lets/ph_lets_crack1_2", "lets/ph_lets_assemble8_1"))));
  EXPECT_GT(names.size(), 800);

  const auto languages = nlohmann::json::parse(assets.read("text/interface.json").value());
  int voiced = 0;
  for (const auto& [language, texts] : languages.items()) {
    if (language == "th") {
      // No synthesiser here reads Thai right, so Thai is left silent rather than misread.
      EXPECT_TRUE(assets.list("th/voice").empty());
      continue;
    }
    ++voiced;
    std::vector<std::string> missing;
    for (const std::string& name : names) {
      if (!assets.exists(fmt::format("{}/voice/{}.ogg", language, name))) missing.push_back(name);
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << language;
  }
  EXPECT_EQ(voiced, 18);
}

/// The lines that the games wait for before they go on, each asked as its game asks for it, in the order in which one
/// campaign stage could bring them.
using Speaking = std::function<void(World&, Callback)>;
std::vector<Speaking> waited_for_lines() {
  const auto said = [](const std::string& name) {
    return [name](World& world, Callback on_end) { voicePlay(world, name, {std::move(on_end)}); };
  };
  // Of the vehicle of building 6 stage 12, as the game of that room sees it.
  const auto opening = [](OpeningLine line, std::optional<RoomId> room) {
    return [line, room](World& world, Callback on_end) {
      const auto vehicle = room ? std::optional(get_lvl_transp(world, 6, 12, *room)) : std::nullopt;
      voice_start_gm(world, line, vehicle, std::move(on_end));
    };
  };
  const WarehouseLine stock = *warehouse_start_voice(6, 12);
  return {
      opening(OpeningLine::assemble_first, rm_game_puzzle),     // before the puzzle's tutor hand
      said(fmt::format("{}{}", stock.stem, stock.endings[0])),  // before the warehouse's auto hand
      opening(OpeningLine::fuel_first, rm_game_fueling),        // before fuelling's guiding hand
      said("help/ph_light_tutor_water_2"),                      // before the water station presses the pedal
      opening(OpeningLine::build_first, {}),                    // before the station's demonstration
      said("help/ph_help_plant"),                               // the interactive station, before its hints
      opening(OpeningLine::wash_first, rm_game_wash),           // before the wash's demonstration
      said("lets/ph_lets_drive_2"),                             // before the driver's lever hints
  };
}

class WaitingGame : public testing::TestWithParam<std::tuple<std::string, bool>> {};

/// Each line's callback starts the next, as each game's does; the stage must reach its end.
TEST_P(WaitingGame, ReachesItsEndByTheCallbacksOfItsLines) {
  const auto& [language, sound] = GetParam();
  BareGame game;
  World& world = game.world();
  world.state<Saves>().current_mod = language;
  world.state<Saves>().sound = sound;
  // As the station's game answers for its stage.
  world.state<RailwayNeighbours>().build_start_voice = [](World&) { return std::string(*station_start_voice(6, 12)); };
  const auto lines = waited_for_lines();
  const Ref<Witness> witness = world.create<Witness>();
  std::function<void(std::size_t)> say = [&](std::size_t next) {
    if (next == lines.size()) {
      witness->note("end")();
      return;
    }
    lines[next](world, Callback(witness.get(), [&say, next] { say(next + 1); }));
  };
  say(0);
  game.wait_until([&] { return !witness->notes.empty(); }, 30 * 5 * static_cast<int>(lines.size()), "the end");
  const auto frames = witness->notes.front().second;
  if (language == "th") {
    EXPECT_LE(frames, 2 * std::ssize(lines));  // each missing line calls back on the next frame
  } else {
    EXPECT_GE(frames, 30 * 1 * std::ssize(lines));  // each line is heard, or runs silently, for its length
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, WaitingGame,
                         testing::Combine(testing::Values("th", "en", "ar", "zh"), testing::Bool()));

}  // namespace
}  // namespace wf
