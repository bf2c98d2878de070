// A railway vehicle is its folder (its drawing, its rig with its games' facts and its spoken name, and its fuel cap)
// and a row in the railway's list: copied under a new name and given a name of its own, drawn into one stage by the
// station's building script, baked alone and given its welding row, it is played through that stage's whole chain by
// touch, as the vehicle that it was copied from is, and spoken of by its own name.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "bake/pipeline/bakery.hpp"
#include "bake/voice/voices.hpp"
#include "campaigns/railway/router.hpp"
#include "campaigns/railway/voices.hpp"
#include "content/baked_copy.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/vehicles/catalogue.hpp"
#include "support/gameplay.hpp"

namespace wf {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

int run_python(const fs::path& script, const std::string& arguments) {
  return std::system(fmt::format("'{}' '{}' {}", WHEELFORD_PYTHON, script.string(), arguments).c_str());
}

/// One game of a chain as it was played: where, for how long, and what was heard.
struct Played {
  std::string room;
  std::int64_t frames = 0;
  std::vector<std::string> sounds;
  bool operator==(const Played&) const = default;
};

void PrintTo(const Played& game, std::ostream* out) {
  *out << game.room << " for " << game.frames << " frames, hearing " << testing::PrintToString(game.sounds);
}

/// Plays a stage's chain by touch from its first room, expecting to pass through `rooms`, with the stage's vehicle
/// in each of its games.
std::vector<Played> play_chain(Driver& game, int building, int stage, const std::vector<RoomId>& rooms) {
  std::vector<Played> chain;
  game.go_to(rooms.front(), building, stage);
  const std::string_view vehicle = get_lvl_transp(game.world(), building, stage);
  for (auto room = rooms.begin(); room + 1 != rooms.end(); ++room) {
    if (!game.in_room(*room)) {
      ADD_FAILURE() << "the chain is in " << game.room() << ", not in " << room->name;
      break;
    }
    EXPECT_EQ(railway_vehicle(game.world()), vehicle) << "in " << room->name;
    const std::int64_t start = game.frame();
    const std::size_t heard = game.names(Happening::Type::sound).size();
    game.play();
    const std::vector<std::string> sounds = game.names(Happening::Type::sound);
    chain.push_back({std::string(room->name),
                     game.frame() - start,
                     {sounds.begin() + static_cast<std::ptrdiff_t>(heard), sounds.end()}});
  }
  EXPECT_TRUE(game.in_room(rooms.back())) << "the chain ends in " << game.room();
  return chain;
}

TEST(NewRailwayVehicle, CopiedUnderANewNameAndDrawnIntoAStageIsPlayedThroughThatStagesWholeChain) {
  // The grader is colour-fuelled after its puzzle, and washed after the first station's first clip on a first play
  // and welded on a replay.
  const std::string original = "g1_grader", name = "g97_track_leveller";
  constexpr int building = 0, stage = 0;
  BakedCopy assets({"trains_game", "vehicles", "welding", "en"}, "new-vehicle");
  const fs::path content = assets.content;
  const fs::path source = WHEELFORD_CONTENT;

  // Its folder, with the files that its rigs make and extend named anew, and its rig gives its name as the voices'
  // lines speak of it. Beside it stands the rest of the content.
  const fs::path stock = content / "art/trains_game/stock";
  fs::create_directories(stock);
  fs::copy(source / "art/trains_game/stock" / original, stock / name);
  for (const auto& file : fs::directory_iterator(stock / name)) {
    write_text(file.path(), std::regex_replace(read_text(file.path()), std::regex(original), name));
  }
  const Json spoken = Json::parse(R"({
    "en": "track leveller", "ar": "مُسَوِّيَةَ القُضْبَانِ", "de": "den Gleishobel", "es": "la niveladora de vías",
    "fa": "ریل‌صاف‌کن", "fr": "la régaleuse", "hi": "पटरी लेवलर", "id": "perata rel",
    "it": "la livellatrice dei binari", "nl": "de spoorschaaf", "pl": "podbijarkę", "pt": "a niveladora de via",
    "ro": "nivelatorul de cale", "ru": "путевую машину", "th": "รถปรับระดับราง", "tr": "ray düzleyiciyi",
    "uk": "колійну машину", "vi": "xe san ray", "zh": "整道车"})");
  const fs::path rig = stock / name / "vehicle.rig.json";
  const std::string copied_rig = read_text(rig);
  write_text(rig, std::regex_replace(copied_rig, std::regex(R"("voice": \{"name": \{[^}]*\}\})"),
                                     fmt::format(R"("voice": {{"name": {}}})", spoken.dump())));
  ASSERT_NE(read_text(rig), copied_rig) << "the copied rig has no spoken name to give anew";
  link_the_rest(source / "art/trains_game/stock", stock);
  link_the_rest(source / "art/trains_game", content / "art/trains_game");
  link_the_rest(source / "art", content / "art");

  // Its row in the railway's list.
  const fs::path list = content / "data/vehicles/trains.json";
  Json vehicles = Json::parse(read_text(source / "data/vehicles/trains.json"));
  vehicles.push_back(name);
  write_text(list, vehicles.dump(2));
  link_the_rest(source / "data/vehicles", content / "data/vehicles");
  link_the_rest(source / "data", content / "data");
  link_the_rest(source, content);

  // The first station's building script draws it into the first stage, where the grader worked; the stations are
  // drawn anew, and with them the stage table.
  const fs::path scripts = assets.folder / "tools/bake/station";
  fs::create_directories(scripts);
  for (const auto& script : fs::directory_iterator(fs::path(WHEELFORD_TOOLS) / "bake/station")) {
    if (script.path().extension() == ".py") fs::copy(script.path(), scripts);
  }
  const std::string machine = fmt::format("Machine('{}',", original);
  std::string london = read_text(scripts / "london.py");
  const std::size_t worker = london.find(machine);
  ASSERT_TRUE(worker != std::string::npos && worker == london.rfind(machine)) << "the grader works in one stage";
  write_text(scripts / "london.py", london.replace(worker, machine.size(), fmt::format("Machine('{}',", name)));
  const fs::path generated = assets.folder / "generated";
  ASSERT_EQ(run_python(scripts / "draw_stations.py", fmt::format("'{}'", generated.string())), 0);
  const std::string clip = read_text(generated / "art/trains_game/station/london/stage_1.svg");
  EXPECT_NE(clip.find(fmt::format("/trains_game/stock/{}/vehicle.svg", name)), std::string::npos);
  EXPECT_EQ(clip.find(fmt::format("/trains_game/stock/{}/", original)), std::string::npos);

  // Only what holds its name, or draws on what does, is baked, and the two tables; then the welding's tables are laid
  // anew from the list.
  const fs::path baked = assets.folder / "baked";
  const bake::BakeReport report = bake::bake({bake::ContentTree({content, generated}),
                                              baked,
                                              bake::source_kinds(),
                                              "1",
                                              {name, "data/vehicles/trains.json", "data/trains_game/stages.json"}});
  ASSERT_TRUE(report.errors.empty()) << report.errors.front();
  assets.take(baked);
  ASSERT_EQ(run_python(fs::path(WHEELFORD_TOOLS) / "bake/welding/write_tables.py",
                       fmt::format("'{}' '{}'", assets.root.string(), content.string())),
            0);
  EXPECT_NE(read_text(assets.root / "welding/seams.table").find(name), std::string::npos) << "it has cracks to weld";
  assets.list_pack("trains_game");

  // The voices' table has lines that speak of it by its name in every language, each the twin of one that speaks of
  // the vehicle that it was copied from. Baked without the synthesiser, its English lines are said by their twins'
  // voices.
  bake::Job voices(bake::ContentTree({content, generated}), "voices/lines.json");
  std::map<std::string, std::map<std::string, std::string>> lines;
  for (bake::voice::Line& line : bake::voice::read_lines(voices)) lines[line.name] = std::move(line.words);
  const std::string number = std::to_string(get_transp_id(name).value());
  const std::string original_number = std::to_string(get_transp_id(original).value());
  std::map<std::string, std::string> as_original;  // its voices, and those of the vehicle that it was copied from
  for (const auto& [line, words] : lines) {
    if (words.at("en").find(spoken.at("en").get<std::string>()) == std::string::npos) continue;
    for (const auto& [language, said] : words) {
      EXPECT_NE(said.find(spoken.at(language).get<std::string>()), std::string::npos)
          << line << " in " << language << ": " << said;
    }
    std::string twin = line;
    ASSERT_NE(twin.find(number), std::string::npos) << line << " is not named by its number";
    twin.replace(twin.find(number), number.size(), original_number);
    ASSERT_TRUE(lines.contains(twin)) << line << " has no twin among the lines of " << original;
    fs::copy_file(assets.root / "en/voice" / (twin + ".ogg"), assets.root / "en/voice" / (line + ".ogg"));
    as_original["en/voice/" + line] = "en/voice/" + twin;
  }
  ASSERT_FALSE(as_original.empty()) << "no line speaks of it by its name";

  Driver game({.assets = assets.root});
  ASSERT_TRUE(game.world().state<RailwayVehicles>().find(name));
  ASSERT_EQ(get_lvl_transp(game.world(), building, stage), name);
  const std::string engine(get_snd_engine_car(game.world(), name));
  EXPECT_EQ(engine, get_snd_engine_car(game.world(), original)) << "its engine came with its rig";

  // The first play washes it after the station's clip, and plays each game as the vehicle that it was copied from
  // does, for as long and to the same sounds, but that its own lines speak of it; the replay welds it, on cracks of
  // its own.
  const std::vector<RoomId> first{rm_game_puzzle, rm_game_color_fuel, rm_gm_building, rm_game_wash, rm_main_menu};
  const std::vector<Played> played = play_chain(game, building, stage, first);
  std::vector<Played> heard_as_original = played;
  for (Played& each : heard_as_original) {
    for (std::string& sound : each.sounds) {
      if (const auto twin = as_original.find(sound); twin != as_original.end()) sound = twin->second;
    }
  }
  EXPECT_NE(heard_as_original, played) << "its own lines open its games";
  Driver copied_from;
  ASSERT_EQ(get_lvl_transp(copied_from.world(), building, stage), original);
  EXPECT_EQ(heard_as_original, play_chain(copied_from, building, stage, first));
  expect_clean(copied_from);
  EXPECT_THAT(played.front().sounds, testing::Contains(fmt::format("trains_game/sounds/{}", engine)));
  play_chain(game, building, stage,
             {rm_game_puzzle, rm_game_color_fuel, rm_gm_building, rm_game_welding, rm_main_menu});
  expect_clean(game);
}

}  // namespace
}  // namespace wf
