/*
 * Follows spoken lines from the table in voices/lines.json to the clips that ship. The first tests
 * hand read_table a text; the Voices fixture bakes a small table in a Studio and compares whole
 * output trees; RailwayVoices adds vehicle rigs, from which read_lines takes the spoken names. The
 * last test decodes the shipped clips and measures their length, peak and loudness. entry and name
 * fill in the languages that a case is not about.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "bake/sound/ogg.hpp"
#include "bake/voice/speech.hpp"
#include "bake/voice/table.hpp"
#include "bake/voice/voices.hpp"
#include "studio.hpp"

namespace wf::bake {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

const std::vector<std::string> languages{"en", "de", "th", "zh"};

// Doubled braces come out as single ones. fmt does not read its arguments again, so a {vehicle} in
// the words reaches the table as it is. The Chinese text is fixed, and the respelling test relies
// on it.
std::string entry(const std::string& en, const std::string& de = "Hallo!") {
  return fmt::format(R"({{"en": "{}", "de": "{}", "th": "สวัสดี", "zh": "你好！"}})", en, de);
}

std::map<std::string, std::string> name(const std::string& en, const std::string& de) {
  return {{"en", en}, {"de", de}, {"th", "รถ"}, {"zh", "车"}};
}

TEST(VoiceTable, ExpandsVehiclesAndSamesAndRespells) {
  // One line for two vehicles, one plain line and one alias make four names. The alias points to
  // lets/wash12_1, which exists only once {vehicle} has been filled in, so it must be resolved
  // after that.
  const std::string table = fmt::format(
      R"({{"lines": {{"lets/wash{{vehicle}}_1": {}, "help/hi": {}}},
          "same": {{"lets/load12_4": "lets/wash12_1"}},
          "say": {{"zh": {{"你好": "ni3好"}}}}}})",
      entry("Wash the {vehicle}!", "Wasch {vehicle}!"), entry("Hi!"));
  const voice::VehicleNames vehicles{{"7", name("mixer", "den Mischer")}, {"12", name("crane", "den Kran")}};
  const auto lines = voice::read_table(table, "voices/lines.json", languages, vehicles);
  std::map<std::string, std::string> english, german;
  for (const auto& line : lines) {
    english[line.name] = line.words.at("en");
    german[line.name] = line.spoken.at("de");
    // Respelling touches only what is spoken; words keeps the text as written.
    EXPECT_EQ(line.spoken.at("zh"), "ni3好！");
    EXPECT_EQ(line.words.at("zh"), "你好！");
  }
  EXPECT_EQ(english, (std::map<std::string, std::string>{{"help/hi", "Hi!"},
                                                         {"lets/load12_4", "Wash the crane!"},
                                                         {"lets/wash12_1", "Wash the crane!"},
                                                         {"lets/wash7_1", "Wash the mixer!"}}));
  EXPECT_EQ(german["lets/wash7_1"], "Wasch den Mischer!");
}

TEST(VoiceTable, SaysWhereItIsWrong) {
  struct Case {
    std::string table;
    std::string fault;
  };
  for (const auto& [table, fault] : std::initializer_list<Case>{
           {"[1, 2]", "lines.json:1: the table is an object"},
           {"{\"lines\": {\n\"a\": {\"en\": \"A\"}}}", "lines.json:2: \"a\" lacks de"},
           {"{\"lines\": {\"a\": " + entry("") + "}}", "\"a\" has no words in en"},
           {"{\"lines\": {\"a\": {\"en\": \"A\", \"de\": \"A\", \"th\": \"A\", \"zh\": \"A\", \"xx\": \"A\"}}}",
            "unknown language xx"},
           {"{\"lines\": {\"a\": " + entry("One two three four five six seven!") + "}}", "too long in en"},
           {"{\"lines\": {\"a\": " + entry("Ein, zwei !", "Eins zwei drei vier fünf sechs sieben") + "}}",
            "too long in de"},
           {"{\"lines\": {\"a{vehicle}\": " + entry("The {vehicle}!") + "}}", "none has a spoken name"},
           {"{\"lines\": {\"a\": " + entry("The {vehicle}!") + "}}", "names no vehicle in its file name"},
           {"{\"vehicles\": {\"1\": " + entry("X") + "}}", "\"vehicles\" is not a part of the table"},
           {"{\"lines\": {\"a\": " + entry("A") + "}, \"same\": {\"b\": \"c\"}}", "which the lines do not have"},
           {"{\"lines\": {\"../a\": " + entry("A") + "}}", "is no file name"},
           {"{\"voices\": {}}", "\"voices\" is not a part of the table"},
           {"{\"lines\": {\"a\": " + entry("A"), "lines.json:1: not JSON"},
       }) {
    try {
      voice::read_table(table, "voices/lines.json", languages, {});
      ADD_FAILURE() << "no fault found in " << table;
    } catch (const SourceError& error) {
      EXPECT_THAT(error.what(), HasSubstr(fault)) << table;
    }
  }
}

class Voices : public Studio {
 protected:
  // Studio has already laid out a content folder with the house style, so this adds just what the
  // voices need.
  Voices() {
    write_file(content / "text/interface.json", R"({"en": {}, "de": {}, "th": {}, "zh": {}})");
    write_file(content / "voices/wheelford.variant", read_file(WHEELFORD_VOICE_VARIANT).value());
    write_table("Let's wash the crane!");
  }

  // Only the English wash line varies, so a test can change one spoken line in one language.
  // lets/wash_2 takes its words from lets/wash.
  void write_table(const std::string& wash) const {
    write_file(
        content / "voices/lines.json",
        fmt::format(R"({{"lines": {{"lets/wash": {}, "help/well_done": {}}}, "same": {{"lets/wash_2": "lets/wash"}}}})",
                    entry(wash, "Wir waschen den Kran!"), entry("Well done!", "Gut gemacht!")));
  }

  std::map<std::string, std::string> tree(const Path& root) const {
    std::map<std::string, std::string> files;
    // files_below gives paths relative to root, which lets trees in different folders be compared.
    for (const Path& file : files_below(root)) files[file] = read_file(root / file).value();
    return files;
  }
};

TEST_F(Voices, AreTheSameAtEachBakeAndOnlyAChangedLineIsSpokenAgain) {
  bake_soundly();
  const auto baked = tree(assets);
  EXPECT_EQ(baked.size(), 3 * 3 + 1);  // three files in each voiced language, and the text table
  EXPECT_FALSE(baked.contains("th/voice/help/well_done.ogg"));
  EXPECT_EQ(baked.at("en/voice/lets/wash.ogg"), baked.at("en/voice/lets/wash_2.ogg"));
  const Path other = folder / "other";
  ASSERT_THAT(bake({content, other, source_kinds(), "1"}).errors, IsEmpty());
  EXPECT_EQ(tree(other), baked);

  const Path kept = folder / "assets.kept";
  // The bake keeps a folder beside its output, and what changes in it shows what was spoken again.
  // One file must go and one must come, although two clips change, because wash and wash_2 are
  // spoken once.
  const auto spoken = tree(kept);
  write_table("Let's wash the big crane!");
  bake_soundly();
  const auto respoken = tree(kept);
  const auto keys = [](const std::map<std::string, std::string>& files) {
    std::set<std::string> names;
    for (const auto& [name, bytes] : files) names.insert(name);
    return names;
  };
  std::vector<std::string> gone, added;
  std::ranges::set_difference(keys(spoken), keys(respoken), std::back_inserter(gone));
  std::ranges::set_difference(keys(respoken), keys(spoken), std::back_inserter(added));
  EXPECT_EQ(gone.size(), 1);
  EXPECT_EQ(added.size(), 1);
  const auto rebaked = tree(assets);
  for (const auto& [file, bytes] : baked) {
    // The prefix takes in wash.ogg and wash_2.ogg; these two must differ and the other eight files
    // must stay the same to the byte.
    EXPECT_EQ(rebaked.at(file) == bytes, !file.starts_with("en/voice/lets/wash")) << file;
  }
}

/// A railway of three vehicles: two with spoken names, the third spoken of with the lines of the first.
class RailwayVoices : public Voices {
 protected:
  // This replaces the table that Voices wrote. The locomotive has a number in place of a name, so
  // it shares the lines of vehicle 7 and adds none.
  RailwayVoices() {
    write_file(content / "voices/lines.json", fmt::format(R"({{"lines": {{"lets/wash{{vehicle}}_1": {}}}}})",
                                                          entry("Wash the {vehicle}!", "Wasch {vehicle}!")));
    write_file(content / "data/vehicles/trains.json", R"(["g7_mixer", "g12_crane", "g13_locomotive"])");
    write_rig("g7_mixer", R"("voice": {"name": {"en": "mixer", "de": "den Mischer", "th": "รถ", "zh": "车"}})");
    write_rig("g12_crane", R"("voice": {"name": {"en": "crane", "de": "den Kran", "th": "รถ", "zh": "车"}})");
    write_rig("g13_locomotive", R"("voice": {"number": 7})");
  }

  void write_rig(const std::string& vehicle, const std::string& voice) const {
    write_file(rig_of(vehicle),
               "{\n  // The games' facts.\n  \"vehicle\": {\"games\": {\n    " + voice + "\n  }}\n}\n");
  }
  Path rig_of(const std::string& vehicle) const {
    return content / "art/trains_game/stock" / vehicle / "vehicle.rig.json";
  }

  std::map<std::string, std::string> german(Job& job) const {
    std::map<std::string, std::string> said;
    for (const auto& line : voice::read_lines(job)) said[line.name] = line.words.at("de");
    return said;
  }
};

TEST_F(RailwayVoices, SpeakOfEachVehicleByTheNameInItsRigAndAreBakedAgainWhenThatChanges) {
  Job job(content, "voices/lines.json");
  EXPECT_EQ(german(job), (std::map<std::string, std::string>{{"lets/wash12_1", "Wasch den Kran!"},
                                                             {"lets/wash7_1", "Wasch den Mischer!"}}));
  // Asked after german(job) has read the lines through the same job. The locomotive adds no line,
  // yet its rig must be listed too, as the number in it could change.
  for (const std::string vehicle : {"g7_mixer", "g12_crane", "g13_locomotive"}) {
    EXPECT_TRUE(job.inputs().contains(fmt::format("art/trains_game/stock/{}/vehicle.rig.json", vehicle))) << vehicle;
  }
  EXPECT_TRUE(job.inputs().contains("data/vehicles/trains.json"));
}

TEST_F(RailwayVoices, SayWhichRigNamesAVehicleWrongly) {
  struct Case {
    std::string vehicle;
    std::string voice;
    std::string fault;
  };
  // A vehicle's number comes from its folder name: g12_crane is 12, so g7_crane clashes with
  // g7_mixer and crane has no number at all.
  for (const auto& [vehicle, voice, fault] : std::initializer_list<Case>{
           {"g12_crane", R"("voice": {"name": {"en": "crane", "th": "รถ", "zh": "车"}})",
            "g12_crane/vehicle.rig.json:4: the name lacks de"},
           {"g12_crane", R"("voice": {"name": {"en": "crane", "de": "", "th": "รถ", "zh": "车"}})",
            "the name has no words in de"},
           {"g12_crane",
            R"("voice": {"name": {"en": "crane", "de": "den Kran", "th": "รถ", "zh": "车", "fr": "la grue"}})",
            "fr is no language of the game"},
           {"g12_crane", R"("voice": {"name": {"en": "crane", "de": ["den", "Kran"], "th": "รถ", "zh": "车"}})",
            "expected a text"},
           {"g7_crane", R"("voice": {"name": {"en": "crane", "de": "den Kran", "th": "รถ", "zh": "车"}})",
            "a second vehicle named by the number 7"},
           {"crane", R"("voice": {"name": {"en": "crane", "de": "den Kran", "th": "รถ", "zh": "车"}})",
            "which crane lacks"},
       }) {
    // The list is written anew for each case, so rigs left behind by earlier cases play no part.
    write_file(content / "data/vehicles/trains.json", fmt::format(R"(["g7_mixer", "{}"])", vehicle));
    write_rig(vehicle, voice);
    Job job(content, "voices/lines.json");
    try {
      voice::read_lines(job);
      ADD_FAILURE() << "no fault found in " << voice;
    } catch (const SourceError& error) {
      EXPECT_THAT(error.what(), HasSubstr(fault)) << voice;
    }
  }
}

// An amplitude of 1 is 0 dB and 0.1 is -20 dB; complete silence gives minus infinity.
double decibels(double amplitude) { return 20 * std::log10(amplitude); }

TEST(BakedVoices, AreOfOneLoudnessAndSpeakForAFewSecondsWithoutClipping) {
  const Path assets = WHEELFORD_ASSETS;
  // Each bound starts at the far end of the range, so the first clip replaces both.
  double quietest = 0, loudest = -100;
  int clips = 0;
  for (const Path& folder : files_below(assets, ".ogg")) {
    // folder is the path of a file here, and the search compares whole components:
    // en/voice/lets/wash.ogg counts, a file named voice.ogg does not.
    if (std::ranges::find(folder, "voice") == folder.end()) continue;
    SCOPED_TRACE(folder.string());
    ++clips;
    const auto decoded = sound::decode_ogg(read_file(assets / folder).value());
    ASSERT_EQ(decoded.channels.size(), 1);
    const sound::Samples& samples = decoded.channels.front();
    const double seconds = static_cast<double>(samples.size()) / decoded.rate;
    EXPECT_GE(seconds, 0.5);
    EXPECT_LE(seconds, 5);
    EXPECT_LT(decibels(sound::peak(samples)), voice::voice_ceiling);
    double power = 0;
    for (const float sample : samples) power += double(sample) * sample;
    // This is the root mean square over the whole clip, pauses included.
    const double level = decibels(std::sqrt(power / static_cast<double>(samples.size())));
    quietest = std::min(quietest, level);
    loudest = std::max(loudest, level);
  }
  // Without any clip the spread below would be -100 and pass, so the count has to hold as well.
  EXPECT_GT(clips, 18 * 800);
  EXPECT_LE(loudest - quietest, 3);
  // With a spread of at most 3 and a midpoint at most 2 off, no clip lies more than 3.5 dB from
  // voice_loudness.
  EXPECT_NEAR((loudest + quietest) / 2, voice::voice_loudness, 2);
}

}  // namespace
}  // namespace wf::bake
