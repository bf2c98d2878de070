/*
 * Checks the baked assets against the game's own loaders and source text. Most tests walk a folder
 * tree and take every file of one kind, so a new asset is covered without a new test. Pictures,
 * skeletons and sounds are walked part by part through a parameter, while voices, shaders and
 * built-in names are checked across the whole tree. A shared fixture holds the asset folder and a
 * headless platform, and whatever that platform has recorded by the end of a test counts as a
 * failure.
 */
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <regex>
#include <set>

#include "core/packs/packs.hpp"

#include "platform/audio/ogg_file.hpp"
#include "platform/services/pack_service.hpp"
#include "platform/window/gl_context.hpp"
#include "support/gameplay.hpp"

namespace wf {
namespace {

namespace fs = std::filesystem;

/// The files anywhere below a folder, by their paths from it, that the filter keeps. There must be some.
std::vector<std::string> files_in(const Folder& folder, std::string_view ending,
                                  const std::function<bool(const std::string&)>& keep = {}) {
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder.root())) {
    const std::string path = entry.path().lexically_relative(folder.root()).string();
    // An empty ending matches every file, which the tests use to take a whole folder.
    if (entry.is_regular_file() && path.ends_with(ending) && (!keep || keep(path))) paths.push_back(path);
  }
  // An empty list would let a caller's loop pass with nothing checked.
  EXPECT_FALSE(paths.empty()) << "no " << ending << " in " << folder.root();
  return paths;
}

class BakedAssets : public testing::Test {
 protected:
  void TearDown() override {
    // A test can therefore fail here although its own expectations held.
    for (const Happening& happening : host.happenings()) ADD_FAILURE() << happening.name << ": " << happening.value;
  }

  const Folder baked{default_assets_folder()};
  HeadlessPlatform host;
};

constexpr std::string_view town = "town";
constexpr std::array packs{pack_name(Pack::trains_game), pack_name(Pack::island_game), pack_name(Pack::police_game)};

bool is_language(const std::string& folder) { return fs::is_directory(default_assets_folder() / folder / "voice"); }

/// The languages whose voices were baked.
std::vector<std::string_view> spoken_languages() {
  // The strings are static because the views returned, and the test parameters made from them,
  // point into them.
  static const std::vector<std::string> found = [] {
    std::vector<std::string> languages;
    for (const auto& entry : fs::directory_iterator(default_assets_folder())) {
      if (is_language(entry.path().filename().string())) languages.push_back(entry.path().filename().string());
    }
    std::ranges::sort(languages);
    return languages;
  }();
  return {found.begin(), found.end()};
}

/// The walk is split by the parts of the tree that ship apart: the town's own folders, each pack, and the folder of
/// each language. Each part is a test of its own, so that they run side by side.
class BakedPart : public BakedAssets, public testing::WithParamInterface<std::string_view> {
 protected:
  std::vector<std::string> files(std::string_view ending) const {
    const std::string_view part = GetParam();
    return files_in(baked, ending, [&](const std::string& path) {
      // For "music/a.ogg" this is "music". A file at the root has no slash, so its whole name is
      // taken and it falls to the town.
      const std::string top = path.substr(0, path.find('/'));
      if (part != town) return top == part;
      // The town is whatever is left over, so a new folder that is neither a language nor a pack
      // in for_load is checked with it.
      return !is_language(top) && std::ranges::find(for_load, top, pack_name) == for_load.end();
    });
  }
};

std::string part_name(const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); }

using BakedPictures = BakedPart;

TEST_P(BakedPictures, EveryPictureLoadsAndHasATwinOfTwiceTheSize) {
  Graphics graphics(host.platform(), Rendering::never);
  for (const std::string& path : files(".png")) {
    // Twins are read together with their originals below.
    if (path.ends_with("@2x.png")) continue;
    SCOPED_TRACE(path);
    const OwnedSprite picture = graphics.load_picture(path);
    const auto twin = baked.read(path.substr(0, path.rfind('.')) + "@2x.png");
    ASSERT_TRUE(picture && twin);
    const PixelSize doubled = decode_png(*twin).size;
    // The file holds all the frames side by side, while width() is that of one: four frames of 50
    // need a twin 400 wide.
    EXPECT_EQ(doubled.width, 2 * picture.get().width() * picture.get().frame_count());
    EXPECT_EQ(doubled.height, 2 * picture.get().height());
  }
}

TEST_P(BakedPictures, EverySkeletonTakesEveryPoseOfEveryAnimation) {
  constexpr Rect within_reason{-20000, -20000, 20000, 20000};
  Graphics graphics(host.platform(), Rendering::never);
  int skeletons = 0;
  for (const std::string& path : files(".json")) {
    // Other JSON files lie in the same tree, and the quoted key tells a skeleton from them.
    if (baked.read(path)->find("\"skeleton\"") == std::string::npos) continue;
    ++skeletons;
    const OwnedSprite skeleton = graphics.load_skeleton(path);
    Figure figure(skeleton.get());
    bool shows = figure.box().has_value();
    for (const std::string_view animation : figure.animations()) {
      figure.play(animation);
      for (int frame = 0; frame < figure.frame_count(); ++frame) {
        figure.frame = frame;
        const auto box = figure.box();
        // A pose may have no box at all, but a box must come back from within() unchanged, so one
        // that reaches past the limits fails.
        ASSERT_TRUE(!box || box->within(within_reason) == *box) << path << ", " << animation << ", frame " << frame;
        // One visible pose in any animation is enough.
        shows = shows || box;
      }
    }
    EXPECT_TRUE(shows) << path << " never shows anything";
  }
  // The walk may find JSON files without a single skeleton among them, and the loop would then
  // prove nothing.
  EXPECT_GT(skeletons, 0);
}

INSTANTIATE_TEST_SUITE_P(Tree, BakedPictures, testing::Values(town, packs[0], packs[1], packs[2]), part_name);

using BakedSounds = BakedPart;

TEST_P(BakedSounds, EverySoundDecodesToItsEndAndCanBeHeard) {
  constexpr int audible = 300;  // of 32767
  for (const std::string& path : files(".ogg")) {
    SCOPED_TRACE(path);
    auto reader = OggReader::open(*baked.locate(path));
    ASSERT_TRUE(reader);
    double seconds = 0;
    int peak = 0;
    // Reads block by block until an empty one marks the end, so the whole file is decoded.
    for (std::vector<std::int16_t> samples; !(samples = reader->read(8192, false)).empty();) {
      // Samples hold two channels, hence the half: 88200 of them at a rate of 44100 last one
      // second.
      seconds += samples.size() / 2.0 / reader->rate();
      peak = std::max<int>(peak, std::ranges::max(samples));
    }
    // The fallback of -1 makes an unknown length fail, as the decoded time is at least 0.
    EXPECT_NEAR(seconds, ogg_length(*baked.locate(path)).value_or(-1), 0.01);
    EXPECT_GT(peak, audible);
  }
}

INSTANTIATE_TEST_SUITE_P(Tree, BakedSounds, testing::Values(town, packs[0], packs[1], packs[2]), part_name);
// Voices have a suite of their own, since the town's part leaves the language folders out.
INSTANTIATE_TEST_SUITE_P(Voices, BakedSounds, testing::ValuesIn(spoken_languages()), part_name);

// A pack comes whole or not at all: its list holds each of its files once, with the hash and the size of what was
// baked.
using BakedPacks = BakedPart;

TEST_P(BakedPacks, ListEachOfTheirFilesOnceWithItsHash) {
  const Folder pack(baked.root() / GetParam());
  std::map<std::string, PackService::File> listed;
  for (const auto& file : PackService::files_listed(pack.read("manifest.sha256").value_or(""))) {
    EXPECT_TRUE(listed.emplace(file.path, file).second) << file.path << " is listed twice";
  }
  for (const std::string& path : files_in(pack, "")) {
    // The list has no entry for itself.
    if (path == "manifest.sha256") continue;
    // Taking the entry out of the map leaves, after the walk, just those that are listed without a
    // file.
    if (const auto file = listed.extract(path)) {
      const std::string bytes = *pack.read(path);
      EXPECT_EQ(file.mapped().hash, PackService::hash_of(bytes)) << path;
      EXPECT_EQ(file.mapped().size, bytes.size()) << path;
    } else {
      ADD_FAILURE() << path << " is not listed";
    }
  }
  for (const auto& [path, hash] : listed) ADD_FAILURE() << path << " is listed but not there";
}

INSTANTIATE_TEST_SUITE_P(Tree, BakedPacks, testing::ValuesIn(packs), part_name);

// Every line is spoken in every language of the text table but Thai, which no synthesiser here reads right.
TEST_F(BakedAssets, EveryVoiceIsSpokenInEachLanguageButThai) {
  const auto languages = nlohmann::json::parse(baked.read("text/interface.json").value());
  const auto spoken_in = [&](const std::string& language) {
    const fs::path folder = baked.root() / language / "voice";
    // A missing folder gives an empty set here, because files_in() would fail the test on it, and
    // Thai is expected to have none.
    const auto lines = fs::is_directory(folder) ? files_in(Folder(folder), ".ogg") : std::vector<std::string>{};
    return std::set<std::string>(lines.begin(), lines.end());
  };
  const auto english = spoken_in("en");
  // The other languages are compared with English, so a nearly empty English set has to be caught
  // first.
  EXPECT_GT(english.size(), 800);
  for (const auto& [language, texts] : languages.items()) {
    const auto spoken = spoken_in(language);
    if (language == "th") {
      EXPECT_THAT(spoken, testing::IsEmpty());
      continue;
    }
    std::vector<std::string> unlike;
    // Needs both ranges sorted, which the sets ensure. With a and b in English and b and c in the
    // other, it gives a and c, so missing and surplus lines both show.
    std::ranges::set_symmetric_difference(spoken, english, std::back_inserter(unlike));
    EXPECT_THAT(unlike, testing::IsEmpty()) << "spoken in only one of en and " << language;
  }
  // Fixes the size of the text table; adding or dropping a language means changing this number.
  EXPECT_EQ(languages.size(), 19);
}

TEST_F(BakedAssets, EveryShaderCompiles) {
  // Stands before the graphics, so it is there when they are made and is destroyed after them.
  const GlContext context(screens::wide);
  Graphics graphics(host.platform(), Rendering::on_demand);
  for (const fs::path file : files_in(Folder(baked.root() / "shaders"), "")) {
    // The result is not examined; a fault shows through an exception or through what the platform
    // has recorded by TearDown.
    const auto compiled = graphics.canvas().shader(file.stem().string());
  }
}

// An absent sound is silent, and only a room that is played would miss a picture. A built-in name is told from other
// text by its first word: "snd", "spr", "gc" and so on.
TEST_F(BakedAssets, HoldEveryBuiltInThatTheCodeNames) {
  std::set<std::string> names;
  for (const fs::path file : files_in(baked, "")) names.insert(file.stem().string());
  std::set<std::string> first_words;
  for (const char* folder : {"builtin", "shaders"}) {
    // From "spr_btn_rate.png" this takes "spr".
    for (const std::string& file : baked.list(folder)) first_words.insert(file.substr(0, file.find('_')));
  }
  const auto is_or_begins_a_name = [&](const std::string& text) {
    // A text that ends in an underscore is taken as the start of a name completed at run time, so
    // one name that begins with it will do.
    return text.ends_with('_') ? std::ranges::any_of(names, [&](auto& name) { return name.starts_with(text); })
                               : names.contains(text);
  };

  const Folder sources(WHEELFORD_SOURCES);
  // The first group is the whole name and the second its first word: "spr_btn_rate" and "spr".
  const std::regex quoted_name(R"re("(([a-z]+)_\w+)")re");
  // Lines that begin as a comment or that load from a file are skipped whole.
  const std::regex comment_or_file(R"(^ *//|loadSprite|\.png|\.json)");
  // The ending "pp" takes in both .cpp and .hpp.
  for (const std::string& file : files_in(sources, "pp")) {
    std::istringstream text(*sources.read(file));
    for (std::string line; std::getline(text, line);) {
      if (line.find('"') == std::string::npos || std::regex_search(line, comment_or_file)) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), quoted_name), end; match != end; ++match) {
        // Other quoted words with an underscore, such as "priority_update", drop out here unless a
        // built-in shares their first word.
        if (!first_words.contains(match->str(2))) continue;
        EXPECT_TRUE(is_or_begins_a_name(match->str(1))) << match->str() << " in " << file;
      }
    }
  }
}

}  // namespace
}  // namespace wf
