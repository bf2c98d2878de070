#include <regex>
#include <set>

#include "platform/audio/ogg_file.hpp"
#include "platform/window/gl_context.hpp"
#include "support/gameplay.hpp"

namespace wf {
namespace {

namespace fs = std::filesystem;

/// The files anywhere below a folder, by their paths from it. There must be some.
std::vector<std::string> files_in(const Folder& folder, std::string_view ending) {
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder.root())) {
    const std::string path = entry.path().lexically_relative(folder.root()).string();
    if (entry.is_regular_file() && path.ends_with(ending)) paths.push_back(path);
  }
  EXPECT_FALSE(paths.empty()) << "no " << ending << " in " << folder.root();
  return paths;
}

class BakedAssets : public testing::Test {
 protected:
  void TearDown() override {
    for (const Happening& happening : host.happenings()) ADD_FAILURE() << happening.name << ": " << happening.value;
  }

  const Folder baked{default_assets_folder()};
  HeadlessPlatform host;
};

TEST_F(BakedAssets, EveryPictureLoadsAndHasATwinOfTwiceTheSize) {
  Graphics graphics(host.platform(), Rendering::never);
  for (const std::string& path : files_in(baked, ".png")) {
    if (path.ends_with("@2x.png")) continue;
    SCOPED_TRACE(path);
    const OwnedSprite picture = graphics.load_picture(path);
    const auto twin = baked.read(path.substr(0, path.rfind('.')) + "@2x.png");
    ASSERT_TRUE(picture && twin);
    const PixelSize doubled = decode_png(*twin).size;
    EXPECT_EQ(doubled.width, 2 * picture.get().width() * picture.get().frame_count());
    EXPECT_EQ(doubled.height, 2 * picture.get().height());
  }
}

TEST_F(BakedAssets, EverySkeletonTakesEveryPoseOfEveryAnimation) {
  constexpr Rect within_reason{-20000, -20000, 20000, 20000};
  Graphics graphics(host.platform(), Rendering::never);
  int skeletons = 0;
  for (const std::string& path : files_in(baked, ".json")) {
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
        ASSERT_TRUE(!box || box->within(within_reason) == *box) << path << ", " << animation << ", frame " << frame;
        shows = shows || box;
      }
    }
    EXPECT_TRUE(shows) << path << " never shows anything";
  }
  EXPECT_GT(skeletons, 0);
}

TEST_F(BakedAssets, EverySoundDecodesToItsEndAndCanBeHeard) {
  constexpr int audible = 300;  // of 32767
  for (const std::string& path : files_in(baked, ".ogg")) {
    SCOPED_TRACE(path);
    auto reader = OggReader::open(*baked.locate(path));
    ASSERT_TRUE(reader);
    double seconds = 0;
    int peak = 0;
    for (std::vector<std::int16_t> samples; !(samples = reader->read(8192, false)).empty();) {
      seconds += samples.size() / 2.0 / reader->rate();
      peak = std::max<int>(peak, std::ranges::max(samples));
    }
    EXPECT_NEAR(seconds, ogg_length(*baked.locate(path)).value_or(-1), 0.01);
    EXPECT_GT(peak, audible);
  }
}

TEST_F(BakedAssets, EveryShaderCompiles) {
  const GlContext context(screens::wide);
  Graphics graphics(host.platform(), Rendering::on_demand);
  for (const fs::path file : files_in(Folder(baked.root() / "shaders"), "")) {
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
    for (const std::string& file : baked.list(folder)) first_words.insert(file.substr(0, file.find('_')));
  }
  const auto is_or_begins_a_name = [&](const std::string& text) {
    return text.ends_with('_') ? std::ranges::any_of(names, [&](auto& name) { return name.starts_with(text); })
                               : names.contains(text);
  };

  const Folder sources(WHEELFORD_SOURCES);
  const std::regex quoted_name(R"re("(([a-z]+)_\w+)")re");
  const std::regex comment_or_file(R"(^ *//|loadSprite|\.png|\.json)");
  for (const std::string& file : files_in(sources, "pp")) {
    std::istringstream text(*sources.read(file));
    for (std::string line; std::getline(text, line);) {
      if (line.find('"') == std::string::npos || std::regex_search(line, comment_or_file)) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), quoted_name), end; match != end; ++match) {
        if (!first_words.contains(match->str(2))) continue;
        EXPECT_TRUE(is_or_begins_a_name(match->str(1))) << match->str() << " in " << file;
      }
    }
  }
}

}  // namespace
}  // namespace wf
